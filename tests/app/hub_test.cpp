/*
 * Checks the hub's twelve icons: the opening glide, the screen behind each icon, the layout in
 * several window shapes and the half shown on return. Icons 1 to 6 form one half and 7 to 12 the
 * other, and a drag or the end of the glide moves between them. The half to show is kept in the
 * global Scroll_Index_Level, so it outlives the hub scene within a run.
 */
#include "common/numbered.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

std::string icon(int number) { return numbered("Level_Screen_icon_%d.png", number); }

// Judges the centre alone, within x 0 to 1136 and y 100 to 500, so an icon may stick out at an
// edge and still count.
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
        // Opened again in the same run, the hub must stand at the end position at once, with no
        // wait. The second run shares the data folder and still starts at icon 1, so the glide is
        // not remembered on disk.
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
    // Counts down because the glide ends with icons 7 to 12 in view. One drag before icon 6 brings
    // up the other half, and from then on the return from each activity must keep the next icon
    // within reach.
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

// Whatever the window's shape, an icon keeps its own, and grows with the smaller of its sides.
TEST(Hub, IconsKeepTheirShapeAndStandApartOnEveryWindowThatTheGameTakes) {
    const Size kWindows[] = {{1136, 640}, {1920, 1080}, {1024, 768}, {1280, 960}, {2400, 1000}};
    for (const Size window : kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Game game({.size = window});
        // In a 1024 by 768 window the ratios are 0.90 and 1.2, so the width decides and a side is
        // about 225. At 2400 by 1000 they are 2.11 and 1.56, so the height decides and it is about
        // 391.
        const float side = 250 * std::min(window.width / 1136.0f, window.height / 640.0f);
        for (const int half : {1, 2}) {
            // Must be set before the hub opens: 1 shows icons 7 to 12, and 2 shows icons 1 to 6.
            Scroll_Index_Level = half;
            game.open(SceneManager::OnLevelScreenScrollView);
            std::vector<Rect> boxes;
            const int first = half == 1 ? 7 : 1;
            for (int number = first; number < first + 6; ++number) {
                const Sprite& sprite = game.sprite(icon(number));
                const Transform placing = sprite.toWindow();
                // Zero b and c rule out turning and slanting, and positive a and d rule out
                // mirroring. The flip flag is checked separately.
                EXPECT_TRUE(placing.a > 0 && placing.b == 0 && placing.c == 0 && placing.d > 0);
                EXPECT_FALSE(sprite.isFlippedX());
                const Rect box = windowBox(sprite);
                EXPECT_NEAR(box.size.width, side, 0.5f) << number;
                EXPECT_NEAR(box.size.height, side, 0.5f) << number;
                EXPECT_TRUE(box.left() >= 0 && box.right() <= window.width && box.bottom() >= 0 &&
                            box.top() <= window.height)
                    << number;
                // Compares with the earlier boxes only, so a pair is tested once and a box never
                // meets itself.
                for (const Rect& other : boxes) EXPECT_FALSE(box.intersects(other)) << number;
                boxes.push_back(box);
            }
        }
    }
}

TEST(Hub, TheAlphabetBookKeepsTheHalfOfTheIconBeforeIt) {
    Game game;
    game.tap(icon(4));
    game.back();
    game.drag(Vec2{100, 590}, {100, 0});
    game.wait(1);
    // Icon 7 lies in the other half, yet going back must show icon 4 again: opening this one
    // leaves the remembered half as icon 4 set it.
    game.tap(icon(7));
    game.back();
    EXPECT_TRUE(isInView(game, 4));
}

}  // namespace
}  // namespace tamblo
