/*
 * Checks the sums that fit the game's layout to a display and its window to the room there is.
 */
#include "platform/display_fit.h"

#include "tests/support/game.h"

namespace tamblo {
namespace {

TEST(DisplayFit, AFullScreenIsLaidOutForTheDisplaysShapeWithinTheGamesShapes) {
    // A display outside 4:3 to 2.4:1 keeps one side and loses from the other: 3440x1080 is too
    // wide, so 1080 * 2.4 = 2592, and 1080x1920 is too narrow, so 1080 * 3 / 4 = 810.
    const std::pair<Size, Size> cases[] = {
        {{1280, 1024}, {1280, 960}},  // 5:4 leaves two bars of 32 pixels
        {{1024, 768}, {1024, 768}},   {{1920, 1080}, {1920, 1080}}, {{1366, 768}, {1366, 768}},
        {{2400, 1000}, {2400, 1000}}, {{3440, 1080}, {2592, 1080}}, {{1080, 1920}, {1080, 810}},
        {{1000, 1000}, {1000, 750}},
    };
    for (const auto& [display, layout] : cases) {
        EXPECT_EQ(layoutFilling(display), layout) << display.width << "x" << display.height;
    }
}

TEST(DisplayFit, AWindowTooLargeForTheRoomShrinksAndKeepsItsShape) {
    // The tighter side sets the scale: 1024x768 in 1280x720 shrinks by 720 / 768 to 960x720. A
    // layout that fits is not enlarged.
    const std::tuple<Size, Size, Size> cases[] = {
        {{2400, 1000}, {1920, 1080}, {1920, 800}}, {{2400, 1080}, {1280, 1024}, {1280, 576}},
        {{1024, 768}, {1280, 720}, {960, 720}},    {{1136, 640}, {1920, 1080}, {1136, 640}},
        {{1136, 640}, {1136, 640}, {1136, 640}},
    };
    for (const auto& [layout, room, window] : cases) {
        EXPECT_EQ(windowWithin(layout, room), window) << room.width << "x" << room.height;
    }
}

}  // namespace
}  // namespace tamblo
