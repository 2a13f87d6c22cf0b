/*
 * Runs the same tests on three games in which pictures are joined to their partners by drawn
 * lines, then adds tests for single games. Each case supplies the function that opens its scene
 * and what differs between the games. The fixture lets the scene settle, saves its opening sounds
 * and notes the left column, from which partners are found by file name. Line ends are compared in
 * window coordinates, and waits between joins matter because a joined pair wiggles while new lines
 * are refused.
 */
#include <set>

#include "tests/activities/world_around_me/line_game_player.h"

namespace tamblo::around_me {
namespace {

struct LineGameCase {
    const char* name;
    void (*open)();
    std::size_t pairsInPool;
    Texts openingSounds;
    Texts labels;
};

// GoogleTest uses this text as the suffix of the test names, so each name must be unique and hold
// only letters, digits or underscores.
void PrintTo(const LineGameCase& game, std::ostream* out) { *out << game.name; }

// Has to stay above kGames, which copies it while the file's globals are initialised in order.
const Texts kHeading{"Match the correct picture."};
const LineGameCase kGames[] = {
    {"MothersAndBabies", SceneManager::Onworld_around_me_Animal_Child, 9, {}, {}},
    {"PersonalCare", SceneManager::Onworld_around_me_BodyPart, 8, {"pop_up_open.mp3"}, kHeading},
    {"Helpers",
     SceneManager::Onworld_around_me_helper,
     14,
     {"helper_Work.mp3", "pop_up_open.mp3"},
     kHeading},
};

// Direction counts: "from" is the picture where the touch began.
auto RunsBetween(Vec2 from, Vec2 to) {
    return testing::AllOf(testing::Field(&LineNode::Segment::from, IsNear(from)),
                          testing::Field(&LineNode::Segment::to, IsNear(to)));
}

class LineGames : public testing::TestWithParam<LineGameCase> {
protected:
    LineGames() {
        game.wait(1);
        // Taking the sounds here also leaves the list empty for the tests that follow.
        openingSounds = game.takeEffects();
        left = leftColumn(game);
    }

    Vec2 leftAt(std::size_t pair) const { return game.centreOf(left.at(pair)); }
    Vec2 rightAt(std::size_t pair) const { return game.centreOf(partnerOf(left.at(pair))); }

    Game game{GetParam().open};
    Texts openingSounds;
    Texts left;
};

INSTANTIATE_TEST_SUITE_P(Each, LineGames, testing::ValuesIn(kGames),
                         testing::PrintToStringParamName());

TEST_P(LineGames, OpenWithTheirHeadingAndSounds) {
    EXPECT_EQ(game.labels(), GetParam().labels);
    EXPECT_EQ(openingSounds, GetParam().openingSounds);
}

TEST_P(LineGames, OnlyThePartnerAttractsALineAndKeepsIt) {
    constexpr Vec2 kOffCentre{30, -20};
    game.down(leftAt(0) + kOffCentre);
    // The line starts at the picture's centre although the touch was off centre, and its free end
    // stays under the finger even over a wrong partner.
    game.move(rightAt(1) + kOffCentre);
    EXPECT_THAT(lines(game), ElementsAre(RunsBetween(leftAt(0), rightAt(1) + kOffCentre)));
    game.up(rightAt(1));
    EXPECT_THAT(lines(game), IsEmpty());
    EXPECT_THAT(game.takeEffects(), IsEmpty());

    // Drawn from right to left this time. The partner pulls the end to its own centre, so the
    // offset is gone from the line checked below.
    game.drag(rightAt(0), leftAt(0) + kOffCentre);
    game.wait(0.6);
    EXPECT_THAT(game.takeEffects(), ElementsAre(IsPraise()));

    // Neither a joined pair nor another pair's miss disturbs it.
    game.drag(leftAt(0), rightAt(1));
    game.drag(leftAt(1), kNowhere);
    EXPECT_THAT(lines(game), ElementsAre(RunsBetween(rightAt(0), leftAt(0))));
    EXPECT_THAT(game.takeEffects(), IsEmpty());
}

TEST_P(LineGames, ASecondFingerLeavesNoStrayLine) {
    game.down(leftAt(0));
    game.move(rightAt(1));
    // The second finger starts on another picture while the first finger's line is still open, and
    // both end on a miss.
    game.down(leftAt(1), 1);
    game.move(kNowhere, 1);
    game.up(kNowhere, 1);
    game.up(rightAt(1));
    EXPECT_THAT(lines(game), IsEmpty());
}

TEST_P(LineGames, ALineGivenUpByThePlatformIsTakenAway) {
    game.down(leftAt(0));
    game.move(rightAt(1));
    ASSERT_THAT(lines(game), SizeIs(1));
    // Going to the background ends the touch without a lift.
    game.setInBackground(true);
    game.setInBackground(false);
    EXPECT_THAT(lines(game), IsEmpty());
    // Nor does the next touch go on with it.
    game.down(kNowhere);
    // This is the partner of the picture where the lost line began, so a line that lived on would
    // join here.
    game.move(rightAt(0));
    game.up(rightAt(0));
    EXPECT_THAT(lines(game), IsEmpty());
    EXPECT_THAT(game.takeEffects(), IsEmpty());
}

TEST_P(LineGames, TheLastLineIsCelebratedOnceAndTheNextRoundFollows) {
    for (const std::string& picture : left) {
        // Waits before each join, not after it, so that time is counted from the last line.
        game.wait(0.55);
        join(game, picture);
    }
    game.forgetEvents();
    game.wait(1);
    // A touch during the celebration must not set off a second cheer. The lines are still there at
    // 3.8 seconds and gone at 4.1.
    game.tap(kNowhere);
    game.wait(2.8);
    EXPECT_THAT(game.takeEffects(), ElementsAre("cheer_star.mp3"));
    EXPECT_THAT(lines(game), SizeIs(left.size()));
    game.wait(0.3);
    EXPECT_THAT(lines(game), IsEmpty());
    EXPECT_NE(leftColumn(game), left);
}

TEST_P(LineGames, ShowEveryPairBeforeAnyComesAgain) {
    std::set<std::string> seen;
    // Nine pairs shown three at a time make three rounds. With just enough rounds to cover the
    // pool, any repeat leaves the set too small.
    for (std::size_t round = 0; round < GetParam().pairsInPool / left.size(); ++round) {
        for (const std::string& picture : leftColumn(game)) seen.insert(picture);
        ASSERT_NO_FATAL_FAILURE(finishLineGameRound(game));
    }
    EXPECT_THAT(seen, SizeIs(GetParam().pairsInPool));
}

TEST(MothersAndBabies, TheBabiesTakeTheirThreeArrangementsInTurn) {
    Game game{SceneManager::Onworld_around_me_Animal_Child};
    std::vector<std::vector<float>> heights;
    for (int round = 0; round < 3; ++round) {
        heights.emplace_back();
        // Heights are listed in the order of the mothers and rounded, so they can be compared
        // exactly. The first arrangement isn't fixed, hence the unordered match.
        for (const std::string& mother : leftColumn(game))
            heights.back().push_back(std::round(game.centreOf(partnerOf(mother)).y));
        finishLineGameRound(game);
    }
    EXPECT_THAT(heights,
                UnorderedElementsAre(ElementsAre(477, 147, 312), ElementsAre(312, 477, 147),
                                     ElementsAre(477, 312, 147)));
}

TEST(PicturePairs, TheLastOfARoundsArrangementsShows) {
    Game game;
    // The praise; level and pair 1; crossed and pair 1 again; crossed and pair 2.
    game.scriptChance({.arc4random = {1, 0, 0, 1, 0, 1, 1}});
    game.open(SceneManager::Onworld_around_me_helper);
    // Drawing pair 1 again is rejected, but the arrangement drawn with it replaces the earlier
    // one. Helper 1 is low on the left and its partner high on the right, so the level arrangement
    // drawn first has not survived.
    EXPECT_THAT(game.centreOf("helper_1_1.png"), IsNear({253, 155}));
    EXPECT_THAT(game.centreOf("helper_1_2.png"), IsNear({863, 455}));
    EXPECT_THAT(game.centreOf("helper_2_2.png"), IsNear({863, 175}));
}

TEST(PicturePairs, AJoinedPairWigglesAndNoLineIsDrawnMeanwhile) {
    Game game{SceneManager::Onworld_around_me_helper};
    game.wait(1);
    const Texts workers = leftColumn(game);
    join(game, workers[0]);
    // Tried with no wait after the first join, so it falls within the wiggle and only the first
    // line exists.
    join(game, workers[1]);
    EXPECT_LT(game.sprite(workers[0]).rotation(), -5);
    EXPECT_LT(game.sprite(partnerOf(workers[0])).rotation(), -5);
    EXPECT_THAT(lines(game), SizeIs(1));
}

}  // namespace
}  // namespace tamblo::around_me
