/*
 * Plays the counting game through Game and compares lanes, timings, sounds and the row of popped
 * numbers with exact values. Numbers come down in five lanes, so a number follows the one five
 * below it, and popUpTo() clears the way to whichever balloon a test wants to see. A popped number
 * loses its sprite and is added to a text label instead, which is why the row is read through
 * labels() here. The order of the lanes depends on a setting kept in the data folder, so tests of
 * it either share a folder between launches or write the setting themselves.
 */
#include "tests/activities/balloons/balloons_player.h"

namespace tamblo {
namespace {

std::string sign(int number) { return numbered("Number_%d.png", number); }

// Numbers that are already popped are passed over, so a test can call this again with a larger
// number to go on in the same game.
void popUpTo(Game& game, int last) {
    for (int number = 1; number <= last; ++number) {
        if (game.shows(sign(number))) popBalloon(game, sign(number));
    }
}

// The places are rounded to whole units so that they can be compared with plain equality.
std::vector<float> lanesOf(const Game& game) {
    std::vector<float> lanes;
    for (int number = 1; number <= 5; ++number)
        lanes.push_back(std::round(game.centreOf(sign(number)).x));
    return lanes;
}

TEST(NumberBalloons, OnlyTheNextNumberPops) {
    Game game{SceneManager::OnTapping_Number};
    EXPECT_THAT(game.takeEvents(), ElementsAre("scene Tapping_Number"));
    game.wait(5.1);
    // This tap lands in the open sky above the balloons and must stay silent, so the single sound
    // below belongs to the tap on 2 while 1 is due.
    game.tap(Vec2{568, 400});
    game.tap(sign(2));
    EXPECT_THAT(game.takeEffects(), ElementsAre("C_sound1.mp3"));

    const Vec2 first = game.centreOf(sign(1));
    const double tapped = game.time();
    game.tap(first);
    // The second tap on the same place finds the balloon gone, so the sounds of one pop are all
    // that may follow.
    game.tap(first);
    game.wait(0.5);
    EXPECT_THAT(game.takeTimed("effect"),
                ElementsAre(Heard("button_general.mp3", tapped), Heard("bomb.mp3", tapped + 0.016),
                            Heard("Number_name_1.mp3", tapped + 0.4)));
    EXPECT_THAT(game.particles(), ElementsAre("Balloon1.plist"));

    game.tap(sign(2));
    EXPECT_THAT(game.labels(), ElementsAre(" 1 2"));
    EXPECT_FLOAT_EQ(windowBox(*game.drawn<Label>().front()).right(), 1000);
    EXPECT_EQ(Level_Index, 2);
}

TEST(NumberBalloons, TheOldestPoppedNumbersMakeWayWholeForTheNewest) {
    for (const Size window : {Size{1136, 640}, Size{2160, 1080}}) {
        Game game{SceneManager::OnTapping_Number, {.size = window}};
        popUpTo(game, 30);
        const std::string shown = game.labels().front();
        ASSERT_TRUE(shown.ends_with(" 28 29 30")) << shown;
        // Reads the first number, skipping the space before it. The row is then rebuilt from
        // there: had 12 been cut to its last digit, the text would start at 2 and differ from the
        // counted one.
        const int oldest = std::stoi(shown);
        // Were the oldest still 1, the row would never have overflowed and the test would show
        // nothing.
        EXPECT_GT(oldest, 1) << shown;
        std::string counted;
        for (int number = oldest; number <= 30; ++number) counted += numbered(" %d", number);
        EXPECT_EQ(shown, counted);
        const Rect box = windowBox(*game.drawn<Label>().front());
        EXPECT_GE(box.left(), 0) << shown;
        // The right edge stays at 1000 of 1136 parts of the width, which is about 1901 in the
        // window of 2160.
        EXPECT_FLOAT_EQ(box.right(), 1000 * window.width / 1136);
    }
}

// The row of popped numbers is laid out as large as the rest of the screen.
TEST(NumberBalloons, ThePoppedNumbersGrowWithTheScreen) {
    std::vector<float> heights;
    for (const Size window : {Size{1136, 640}, Size{2400, 1080}}) {
        Game game{SceneManager::OnTapping_Number, {.size = window}};
        popUpTo(game, 8);
        ASSERT_THAT(game.labels(), ElementsAre(" 1 2 3 4 5 6 7 8"));
        heights.push_back(windowBox(*game.drawn<Label>().front()).size.height);
    }
    // The second window is 2.11 times as wide but only 1.6875 times as high, and the text must
    // grow with the height. A tenth either way is allowed, so about 1.52 to 1.86.
    constexpr float kLarger = 1080.0f / 640;
    EXPECT_NEAR(heights[1] / heights[0], kLarger, 0.1f * kLarger);
}

TEST(NumberBalloons, BalloonsComeDownBounceAndMakeWayForTheirLanesNext) {
    Game game{SceneManager::OnTapping_Number};
    game.wait(2.3 - Game::kFrameSeconds);
    EXPECT_THAT(game.centreOf(sign(4)), IsNear({365, 170}));
    game.wait(0.45);
    EXPECT_THAT(game.centreOf(sign(3)), IsNear({765, 160}));
    // 6 shares the lane at 565 with 1, so it waits above until 1 is popped.
    EXPECT_THAT(game.centreOf(sign(6)), IsNear({565, 750}));

    game.down(game.centreOf(sign(1)));
    game.wait(2 - Game::kFrameSeconds);
    EXPECT_THAT(game.centreOf(sign(6)), IsNear({565, 140}));
    // 7 belongs to the lane of 2, which is still there, so it has not moved.
    EXPECT_THAT(game.centreOf(sign(7)), IsNear({165, 750}));
}

TEST(NumberBalloons, ColoursAndSizesFollowTheNumber) {
    const Game game{SceneManager::OnTapping_Number};
    std::string colours;
    // The character at 8 is the one right after "Balloon_", the first digit of the picture's
    // number. The expected text below has ten balloons to a row, so 11 shows a 3 where 1 shows a
    // 1.
    for (const std::string& picture : game.pictures("Balloon_*")) colours += picture[8];
    EXPECT_EQ(colours,
              "1234567891"
              "3234567891"
              "3234567892"
              "3234567893"
              "3234567894");
    EXPECT_FLOAT_EQ(game.sprite(sign(10)).scale().x, 0.66f);
    EXPECT_FLOAT_EQ(game.sprite(sign(11)).scale().x, 0.56f);
}

TEST(NumberBalloons, AWaitingBalloonHoversWithItsNumberUprightAndNeverCreeps) {
    // The window is 2 times the usual width and 1.5 times the usual height, so a mix-up of the two
    // scales would show.
    Game game{SceneManager::OnTapping_Number, {.size = {2272, 960}}};
    game.wait(4.3 - Game::kFrameSeconds);
    const Vec2 path[] = {{20, 0}, {0, 0},     {-20, 20}, {0, 20},
                         {20, 0}, {-20, -20}, {-20, 20}, {-20, 0}};
    // The targets are the same in each round of eight steps, 5.2 seconds long, so even a small
    // drift would add up over three rounds and fail.
    for (int round = 0; round < 3; ++round) {
        for (const Vec2 offset : path) {
            game.wait(0.65);
            // For the first step this gives (165 + 20) * 2 = 370 across and 140 * 1.5 = 210 up.
            const Vec2 target{(165 + offset.x) * 2, (140 + offset.y) * 1.5f};
            EXPECT_THAT(game.centreOf(sign(2)), IsNear(target));
            EXPECT_THAT(balloonUnder(game, sign(2))->position(), IsNear(target));
            EXPECT_EQ(game.sprite(sign(2)).rotation(), 0);
        }
    }
}

TEST(NumberBalloons, TurnsAddUpAndAFewBalloonsTurnWider) {
    struct Case {
        int number;
        double secondsPerRound;
        float degreesPerRound;
    };
    Game game{SceneManager::OnTapping_Number};
    // The numbers must rise, since all the cases go on in one game and popped balloons do not come
    // back.
    for (const auto& [number, seconds, degrees] :
         {Case{11, 9.2, -200}, {23, 9.2, -80}, {33, 9.2, 20}, {40, 9.85, -200}, {46, 9.2, 20}}) {
        // Popping up to five below the number frees its lane: for 11 that is 6.
        popUpTo(game, number - 5);
        game.wait(4.3 + 2 * seconds);
        // Two rounds of 11 come to -400 degrees, so the angle must add up past a full turn and not
        // start over.
        EXPECT_NEAR(balloonUnder(game, sign(number))->rotation(), 2 * degrees, 0.5) << number;
    }
}

TEST(NumberBalloons, CountsToFiftyCelebratesAndBeginsAgainInOtherLanes) {
    Game game{SceneManager::OnTapping_Number};
    popUpTo(game, 49);
    game.wait(5);
    Texts spoken = game.takeEffects();
    std::erase_if(spoken, [](const std::string& file) { return !file.starts_with("Number"); });
    EXPECT_EQ(spoken, numberedRange("Number_name_%d.mp3", 1, 49));

    const double tapped = game.time();
    game.tap(sign(50));
    game.wait(3.5);
    EXPECT_THAT(game.particles(), ElementsAre("ribbon_fall.plist", "ribbon_fall.plist"));
    // No balloon is left to pop at this point, so this only waits for 1 to appear, 3.97 seconds
    // after the last tap.
    finishNumberBalloonsRound(game);
    EXPECT_NEAR(game.time() - tapped, 3.97, 0.02);
    EXPECT_THAT(
        game.takeTimed("effect"),
        ElementsAre(testing::_, testing::_, Heard("Number_name_50.mp3", tapped + 0.4),
                    Heard("done.mp3", tapped + 1.4), Heard("cheer_star.mp3", tapped + 1.95)));
    EXPECT_THAT(game.labels(), ElementsAre(""));
    EXPECT_THAT(lanesOf(game), ElementsAre(565, 765, 165, 965, 365));
    // Playing the second round to its end shows that the game can begin again more than once.
    finishNumberBalloonsRound(game);
}

TEST(NumberBalloons, LanesChangeFromLaunchToLaunch) {
    const TemporaryFolder install;
    const std::vector<float> layouts[] = {
        {565, 165, 765, 365, 965}, {565, 765, 165, 965, 365}, {565, 765, 365, 965, 165}};
    for (int launch = 0; launch < 4; ++launch) {
        const Game game{SceneManager::OnTapping_Number, {.data = install.path()}};
        // There are three layouts, so the fourth launch shows the first one again.
        EXPECT_EQ(lanesOf(game), layouts[launch % 3]);
    }
}

TEST(NumberBalloons, AnUnknownStoredLayoutCountsAsTheFirst) {
    Game game;
    // The layouts are numbered 0 to 2. The cases are one below, one above, and the largest int,
    // which would overflow if one were added before the range is checked.
    for (const int stored : {-1, 3, std::numeric_limits<int>::max()}) {
        settings().setInteger("position_Number", stored);
        game.open(SceneManager::OnTapping_Number);
        EXPECT_THAT(lanesOf(game), ElementsAre(565, 165, 765, 365, 965));
        // The unknown value counted as 0, so the turn moves on to 1.
        EXPECT_EQ(settings().getInteger("position_Number"), 1);
    }
}

}  // namespace
}  // namespace tamblo
