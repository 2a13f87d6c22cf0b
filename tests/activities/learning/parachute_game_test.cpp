/*
 * Plays the parachute game through the Game test support and checks what a player would see and
 * hear. A test scripts the random draws or picks a seed, opens the scene, lets time pass, and
 * compares pictures, labels or recorded events. The helpers drive whole rounds through
 * matchOfferedAnimal and finishParachuteRound, which read the screen. Timing matters, because an
 * animal can be dragged only once the parachutes have come down, and events pile up until a test
 * takes or forgets them.
 */
#include <set>

#include "tests/activities/learning/parachute_game_player.h"

namespace tamblo {
namespace {

constexpr const char* kBigPicture = "Prsht_Big_obj_*";
constexpr Vec2 kHome{568, 210};
// Long enough after a round opens for the first animal to be draggable; touch is still ignored at
// 2.9 seconds.
constexpr double kFallSeconds = 3.45;

// The draws are the four animals in the order offered, then the arrangement.
void openWithDraws(Game& game, std::deque<int> draws) {
    // The draws have to be in place before the scene opens, since opening already uses them.
    // Events are forgotten before it too, so the sound that names the first animal stays in the
    // record.
    game.scriptChance({.arc4random = std::move(draws)});
    game.forgetEvents();
    game.open(SceneManager::OnParashoot);
}

std::vector<int> outlinesFromTheLeft(const Game& game) {
    std::vector<const Sprite*> outlines = game.sprites("Prsht_shape_*");
    std::ranges::sort(outlines, {}, [](const Sprite* shape) { return windowBox(*shape).left(); });
    std::vector<int> animals;
    for (const Sprite* outline : outlines) animals.push_back(parachuteAnimalIn(*outline));
    return animals;
}

// From the start of a round to just after its fourth match. Gives the animals as offered.
std::vector<int> matchAllFour(Game& game) {
    std::vector<int> offered;
    // The first wait covers the parachutes' fall, and each later one lets the next animal come on
    // offer: 3.45 + 3 * 1.75 = 8.7 seconds in all.
    for (const double wait : {kFallSeconds, 1.75, 1.75, 1.75}) {
        game.wait(wait);
        offered.push_back(parachuteAnimalIn(game.sprite(kBigPicture)));
        EXPECT_TRUE(matchOfferedAnimal(game));
    }
    return offered;
}

// Rounds add up only while the clock lasts: if a popup opens on the way, finishParachuteRound
// starts a new game and counts from its score.
void finishRounds(Game& game, int rounds) {
    for (int round = 0; round < rounds; ++round) finishParachuteRound(game);
}

int goldStars(const Game& game) {
    return static_cast<int>(std::ranges::count_if(
        game.sprites("Level_star.png"), [](const Sprite* star) { return star->scale().x > 0; }));
}

TEST(ParachuteGame, OpensFromTheHubAndIgnoresTouchWhileTheParachutesFall) {
    Game game;
    game.tap("Level_Screen_icon_5.png");
    ASSERT_EQ(game.sceneName(), "Parashoot");
    EXPECT_THAT(game.labels(), ElementsAre("02:00", "00/05"));
    // Touch comes on between 2.9 and 3.1 seconds after opening: at the first moment neither the
    // picture nor the back button answers, at the second the picture does.
    game.wait(2.9);
    game.forgetEvents();
    game.tap(kBigPicture);
    game.tap("Level_Screennext_button.png");
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    game.wait(0.2);
    game.tap(kBigPicture);
    EXPECT_THAT(game.takeEvents(), ElementsAre("effects stop", "effect PlayButton.mp3"));
}

TEST(ParachuteGame, TheArrangementRotatesTheOutlinesThroughTheColumns) {
    // The scripted 0, 8, 1, 2, 1, 3 leave animals 8, 1, 2, 3 once the second 8 and the second 1
    // are dropped. Draw 1 keeps that order from left to right, draw 2 moves it one column to the
    // left with the first going to the end, draw 3 moves it two, and 0 acts as a 4 and moves it
    // three.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {8, 1, 2, 3}}, {2, {1, 2, 3, 8}}, {3, {2, 3, 8, 1}}, {0, {3, 8, 1, 2}}};
    Game game;
    for (const auto& [draw, outlines] : cases) {
        // Both 0 and 8 mean animal 8, and an animal that is in the round already is drawn again.
        openWithDraws(game, {0, 8, 1, 2, 1, 3, draw});
        EXPECT_EQ(outlinesFromTheLeft(game), outlines);
        EXPECT_EQ(game.sprite("Prsht_shape_*").picture(), "Prsht_shape_8.png") << "Frontmost";
    }
}

TEST(ParachuteGame, EachAnimalIsNamedAsItIsOffered) {
    Game game;
    openWithDraws(game, {1, 2, 3, 4});
    matchAllFour(game);
    // Set before the next round begins, so that it offers the other four animals.
    game.scriptChance({.arc4random = {5, 6, 7, 8}});
    game.wait(1.1);
    EXPECT_THAT(game.pictures("Prsht_obj_*"), SizeIs(4));
    EXPECT_THAT(game.particles(), ElementsAre("ribbon_fall.plist"));
    game.wait(3.1);
    EXPECT_THAT(game.pictures("Prsht_obj_*"), IsEmpty());
    EXPECT_THAT(game.particles(), IsEmpty());
    matchAllFour(game);

    Texts heard = game.takeEffects();
    // Presses on the picture sound too; without them the list is one sound for each animal as
    // offered, with the cheer between the rounds.
    std::erase(heard, "PlayButton.mp3");
    EXPECT_THAT(heard,
                ElementsAre("Wild_Animal_Sound_B_Shape_4.mp3", "Wild_Animal_Sound_B_Shape_9.mp3",
                            "Wild_Animal_Sound_B_Shape_17.mp3", "Wild_Animal_Sound_B_Shape_8.mp3",
                            "cheer_star.mp3", "Wild_Animal_Sound_3.mp3", "Wild_Animal_Sound_4.mp3",
                            "Wild_Animal_Sound_12.mp3", "Wild_Animal_Sound_10.mp3"));
}

TEST(ParachuteGame, NoAnimalComesTwiceInARoundOrTwiceInTheSameTurn) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game{SceneManager::OnParashoot, {.seed = seed}};
        std::set<int> byTurn[4];
        for (int round = 0; round < 5; ++round) {
            const std::vector<int> offered = matchAllFour(game);
            EXPECT_THAT(std::set(offered.begin(), offered.end()), SizeIs(4));
            // Each turn has its own set, so five animals in it after five rounds mean that the
            // turn never repeated one.
            for (int turn = 0; turn < 4; ++turn) byTurn[turn].insert(offered[turn]);
            game.wait(4.2);
        }
        EXPECT_THAT(byTurn, testing::Each(SizeIs(5)));
    }
}

TEST(ParachuteGame, AWrongOutlineDoesNothingAndLettingGoSendsThePictureHome) {
    Game game;
    openWithDraws(game, {1, 2, 3, 4, 1});
    game.wait(kFallSeconds);
    const Vec2 wrong = game.centreOf("Prsht_shape_3.png");
    // The finger starts away from the picture, so even ending on the right outline takes nothing
    // on board.
    game.drag(Vec2{568, 40}, game.centreOf("Prsht_shape_1.png"));
    game.down(kHome);
    game.forgetEvents();
    game.move(wrong);
    EXPECT_THAT(game.centreOf(kBigPicture), IsNear(wrong));
    game.up(wrong);
    EXPECT_THAT(game.centreOf(kBigPicture), IsNear(kHome));
    EXPECT_THAT(game.pictures("Prsht_obj_*"), IsEmpty());
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(ParachuteGame, ThePictureHeldOverTheBackButtonDoesNotBlockIt) {
    Game game{SceneManager::OnParashoot};
    game.wait(kFallSeconds);
    const Vec2 back = game.centreOf("Level_Screennext_button.png");
    game.down(kHome);
    game.move(back);
    game.forgetEvents();
    // The second finger also lands on the picture, which belongs to the first.
    game.down(back, 1);
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3"));
    EXPECT_EQ(game.sceneName(), "LevelScreenScrollView");
}

TEST(ParachuteGame, BetweenTwoParachutesTheEarlierOneDecides) {
    // Halfway between the first two columns, (190 + 446) / 2 = 318, where the picture reaches both
    // outlines.
    constexpr Vec2 kBetweenTheFirstTwo{318, 450};
    Game game;
    openWithDraws(game, {1, 2, 3, 4, 1});
    game.wait(kFallSeconds);
    // On the first pass animal 1 is taken by the earlier parachute, its own. On the second, animal
    // 2 is judged against that same parachute and is refused, although its own outline is just as
    // near.
    for (int animal = 1; animal <= 2; ++animal) {
        game.down(kHome);
        game.move(kBetweenTheFirstTwo);
        // Checked before the finger lifts: a match is made as the picture arrives, not on release.
        EXPECT_THAT(game.pictures("Prsht_obj_*"), ElementsAre("Prsht_obj_1.png"));
        game.up(kBetweenTheFirstTwo);
        game.wait(1.75);
    }
    EXPECT_TRUE(matchOfferedAnimal(game));
}

TEST(ParachuteGame, ANewRoundsParachutesComeStraightDownTheirColumns) {
    Game game;
    // Five draws serve each round. The second one offers 5, 6, 7, 8, and arrangement 3 moves them
    // two columns, giving 7, 8, 5, 6.
    openWithDraws(game, {1, 2, 3, 4, 1, 5, 6, 7, 8, 3});
    matchAllFour(game);
    game.wait(4.15);
    ASSERT_THAT(outlinesFromTheLeft(game), ElementsAre(7, 8, 5, 6));
    const std::pair<int, Vec2> landings[] = {
        {7, {190, 613}}, {8, {446, 633}}, {5, {699, 595}}, {6, {955, 633}}};
    const auto placeOf = [&](int animal) {
        return game.sprite(numbered("Prsht_shape_%d.png", animal)).parent()->position();
    };
    // The x is compared exactly before each frame, so even the start of the fall must be in the
    // right column; the height counts only after landing.
    for (int frame = 0; frame < 210; ++frame) {
        for (const auto& [animal, landing] : landings) ASSERT_EQ(placeOf(animal).x, landing.x);
        game.runFrame();
    }
    for (const auto& [animal, landing] : landings) EXPECT_THAT(placeOf(animal), IsNear(landing));
}

TEST(ParachuteGame, CloudsComeRoundAgainAndFlyHigherOnTablets) {
    // With 128 more units of screen height the cloud flies 212 higher, 709 against 497.
    for (const auto& [size, height] : {std::pair{Size{1136, 640}, 497.0f}, {{1136, 768}, 709}}) {
        Game game{SceneManager::OnParashoot, {.size = size}};
        game.wait(4 + 20 + 10);
        EXPECT_THAT(game.centreOf("Prsht_cloud_2.png"), IsNear({568, height}, 2));
    }
}

TEST(ParachuteGame, TheClockRunsOutAfterTwoMinutesAndLeavesOnlyThePopup) {
    Game game{SceneManager::OnParashoot};
    game.forgetEvents();
    int elapsed = 0;
    for (const auto& [second, text] : {std::pair{1, "01:59"},
                                       {51, "01:09"},
                                       {60, "01:00"},
                                       {61, "00:59"},
                                       {119, "00:01"},
                                       {125, "00:00"}}) {
        EXPECT_FALSE(game.shows("time_out.png"));
        // The table gives seconds since the start, so each pass waits only for the difference:
        // from 1 to 51 it waits 50.
        game.wait(second - std::exchange(elapsed, second));
        EXPECT_EQ(game.labels().front(), text);
    }
    EXPECT_THAT(game.pictures("*Btn.png"), ElementsAre("homeBtn.png", "refreshBtn.png"));
    game.tap("Level_Screennext_button.png");
    game.back();
    EXPECT_FALSE(matchOfferedAnimal(game));
    EXPECT_THAT(game.takeEvents(), IsEmpty());

    finishParachuteRound(game);
    EXPECT_THAT(game.labels(), Contains("01/05"));
}

TEST(ParachuteGame, FiveRoundsStopTheClockAndEarnTwoStars) {
    Game game{SceneManager::OnParashoot, {.size = {2160, 1080}}};
    finishRounds(game, 4);
    matchAllFour(game);
    game.wait(4);
    game.forgetEvents();
    game.wait(2);
    const Texts atTheWin = game.labels();
    EXPECT_EQ(atTheWin.back(), "05/05");
    EXPECT_THAT(game.pictures("blank_star.png"), SizeIs(3));
    EXPECT_EQ(goldStars(game), 2);

    // Longer than the whole two-minute clock, so unchanged labels and no time-out popup show that
    // it has stopped.
    game.wait(120);
    game.back();
    EXPECT_THAT(game.takeEvents(), ElementsAre("effect cheer_star.mp3", "effect Level_Finish.mp3",
                                               "effect Level_Finish.mp3"));
    EXPECT_EQ(game.labels(), atTheWin);
    EXPECT_FALSE(game.shows("time_out.png"));
}

TEST(ParachuteGame, AWinDuringTheLastFlightReplacesTheTimeOutPopup) {
    Game game{SceneManager::OnParashoot};
    const double start = game.time();
    finishRounds(game, 4);
    // Timed so that the last match comes just before the two minutes end, at about 109.5 + 8.7 =
    // 118.2 seconds. Three seconds later, at 121.2, the time-out popup is up, and three more bring
    // the win.
    game.wait(109.5 - (game.time() - start));
    matchAllFour(game);
    game.wait(3);
    ASSERT_TRUE(game.shows("time_out.png"));
    const Vec2 oldRestart = game.centreOf("refreshBtn.png");

    game.wait(3);
    EXPECT_FALSE(game.shows("time_out.png"));
    EXPECT_TRUE(game.shows("level_complete.png"));
    // A single background shows that the old popup is gone and not just covered.
    EXPECT_THAT(game.pictures("BG_CompleteQuestion.png"), SizeIs(1));
    game.forgetEvents();
    game.tap(oldRestart + Vec2{-20, -47});
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(ParachuteGame, ThePopupsButtonsLeadHomeOrToANewGame) {
    const Texts home{"effects stop", "effect next.mp3", "host BannerHide",
                     "music play MainSound.mp3 loop", "scene LevelScreenScrollView"};
    const auto newGame = [](const std::string& sound) {
        return Texts{"effects stop", "effect " + sound, "effect Wild_Animal_Sound_3.mp3",
                     "scene Parashoot"};
    };
    const struct {
        bool won;
        const char* button;
        Texts events;
    } cases[] = {
        {false, "homeBtn.png", home},
        {false, "refreshBtn.png", newGame("10 - tools selcet.mp3")},
        {true, "homeBtn.png", home},
        {true, "refreshBtn.png", newGame("10 - tools selcet.mp3")},
        {true, "nextBtn.png", newGame("next.mp3")},
    };
    for (const auto& [won, button, events] : cases) {
        SCOPED_TRACE(button);
        Game game{SceneManager::OnParashoot};
        // Even a lost game finishes one round, so that the 00/05 afterwards shows a real reset.
        finishRounds(game, won ? 5 : 1);
        game.wait(won ? 2 : 120);
        game.forgetEvents();
        // Makes animal 5 the first of a new game, which is why newGame expects
        // Wild_Animal_Sound_3.mp3.
        game.scriptChance({.arc4random = {5}});
        game.tap(button);
        EXPECT_EQ(game.takeEvents(), events);
        if (events != home) {
            EXPECT_THAT(game.labels(), ElementsAre("02:00", "00/05"));
        }
    }
}

}  // namespace
}  // namespace tamblo
