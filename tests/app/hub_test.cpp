#include "common/numbered.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

std::string icon(int number) { return numbered("Level_Screen_icon_%d.png", number); }

bool isInView(const Game& game, int number) {
    return Rect{{0, 100}, {1136, 400}}.contains(game.centreOf(icon(number)));
}

TEST(Hub, ItGlidesFromBottomToTopOnceInEachRun) {
    const TemporaryFolder install;
    for (int run = 0; run < 2; ++run) {
        Game game({.data = install.path()});
        EXPECT_TRUE(isInView(game, 1));
        game.wait(3);
        EXPECT_THAT(game.centreOf(icon(12)), IsNear({268, 460}));
        game.open(SceneManager::OnLevelScreenScrollView);
        EXPECT_THAT(game.centreOf(icon(12)), IsNear({268, 460}));
    }
}

TEST(Hub, EachIconOpensItsActivityAndBackReturnsToItsHalf) {
    const char* const screens[] = {
        "Level_Screen_around_me",
        "Hungry_Cat",
        "VehiclePuzzleScreen",
        "Tapping_Number",
        "Parashoot",
        "Tapping_Object",
        "Learn_Part1",
        "PlayArea_Fruit",
        "Cnt_ChooseBunch",
        "OldmacDonal",
        "Music_Intrument_LevelScreen",
        "MainMenu",
    };
    Game game;
    game.wait(3);
    for (int number = 12; number >= 1; --number) {
        if (number == 6) game.drag(Vec2{100, 10}, {100, 630});
        game.wait(1);
        game.forgetEvents();
        game.tap(icon(number));
        EXPECT_EQ(game.sceneName(), screens[number - 1]);
        EXPECT_THAT(game.takeEffects(), Contains("LevelIcon.mp3"));
        game.back();
        ASSERT_EQ(game.sceneName(), "LevelScreenScrollView");
        EXPECT_TRUE(isInView(game, number)) << number;
    }
}

TEST(Hub, TheAlphabetBookKeepsTheHalfOfTheIconBeforeIt) {
    Game game;
    game.tap(icon(4));
    game.back();
    game.drag(Vec2{100, 590}, {100, 0});
    game.wait(1);
    game.tap(icon(7));
    game.back();
    EXPECT_TRUE(isInView(game, 4));
}

}  // namespace
}  // namespace tamblo
