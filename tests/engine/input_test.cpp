/*
 * Sends touches and back keys to nodes on an empty stage and checks which of them react. The first
 * two tests use listeners on bare markers. The others share one fixture, where taps counts what
 * reached the button and scrolled() tells how far the same touches moved the list.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

TEST(Touches, ADisabledListenerLosesItsEventsAndThenHearsTheRestOfTheTouch) {
    EmptyStage stage;
    std::vector<Touch> heard;
    TouchListener& listener = stage.addMarker()->touchListener();
    listener = {[&](TouchPhase, std::span<const Touch> touches) { heard.push_back(touches[0]); },
                false};
    stage.down({1, 1});
    stage.move({2, 2});
    listener.enabled = true;
    stage.move({3, 3});
    // The move to (2, 2) went unheard but was still tracked, so the one touch heard names it as
    // the previous place, not (1, 1).
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0].previousLocation, (Vec2{2, 2}));
}

TEST(Touches, APausedNodesChildrenStillListenButNobodyDoesWhileASceneWaits) {
    EmptyStage stage;
    std::string heard;
    Sprite* parent = stage.addMarker();
    parent->setKeyListener([&](int) { heard += "parent "; });
    parent->addSprite("Dummy.png", {})->setKeyListener([&](int) { heard += "child "; });
    parent->pauseListeners();
    stage.back();
    // The second back comes right after another screen is opened, and must add nothing to what was
    // heard.
    EmptyScreen::open();
    stage.back();
    EXPECT_EQ(heard, "child ");
}

// A view of 400 by 300 onto a list 1000 tall, with a button of 200 by 200 that sticks out below.
class ScrollingList : public testing::Test {
protected:
    ScrollingList() {
        // On the stage the button's middle starts at y = 750 - 700 + 200 = 250, so it spans y 150
        // to 350 and x 100 to 300. The view ends at y = 200, which cuts off the lowest 50.
        view->inner().addChild(Button::create("Level_Screen_icon_1.png", [this] { ++taps; }),
                               {200, 750});
    }

    // The list starts with its top in view, at y = 300 - 1000 = -700, so this gives 0 at the top
    // and 700 at the bottom end.
    float scrolled() const { return view->inner().position().y + 700; }

    // Declared before the view, whose initializer already needs the stage's screen.
    EmptyStage stage;
    ScrollView* view = stage.screen().addChild(
        ScrollView::create(ScrollView::Axis::Vertical, {400, 300}, {10, 1000}), {0, 200});
    int taps = 0;
};

TEST_F(ScrollingList, AWobbleIsATapButADragIsNot) {
    // 6 across and 8 up make a path of 10, short enough for a tap; the 60 below is not.
    stage.drag(Vec2{200, 250}, {206, 258});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scrolled(), 0);

    stage.drag(Vec2{200, 250}, {200, 310});
    EXPECT_EQ(taps, 1);
    EXPECT_GE(scrolled(), 60);
}

TEST_F(ScrollingList, AButtonNeedsATouchThatBeginsAndEndsOnWhatShowsOfIt) {
    // In turn: a tap on the cut-off part, a touch that leaves the button (x = 390 is past its edge
    // at 300), one that only ends on it, one that is cancelled, and one on a hidden view.
    stage.tap(Vec2{200, 180});
    stage.drag(Vec2{200, 250}, {390, 250});
    stage.drag(Vec2{390, 250}, {200, 250});
    stage.down({200, 250});
    stage.touch(TouchPhase::Cancelled, {200, 250});
    view->setVisible(false);
    stage.tap(Vec2{200, 250});
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollingList, AFlickGlidesOnButNeverPastTheEnd) {
    stage.drag(Vec2{50, 220}, {50, 420});
    const float atRelease = scrolled();
    stage.wait(2);
    EXPECT_GT(scrolled(), atRelease + 100);

    // The pull of 410 comes on top of the first drag and its glide, which is more than the 700
    // there is to scroll.
    stage.drag(Vec2{50, 220}, {50, 630});
    stage.wait(2);
    EXPECT_EQ(scrolled(), 700);
    // Both axes are limited: x goes back to 0 in a vertical view, and y stops at -700.
    view->setInnerPosition({50, -5000});
    EXPECT_EQ(view->inner().position(), (Vec2{0, -700}));
}

TEST_F(ScrollingList, WhatSticksOutIsNotDrawn) {
    EXPECT_NE(stage.pixelAt({200, 210}), kBlack);
    EXPECT_EQ(stage.pixelAt({200, 190}), kBlack);
}

}  // namespace
}  // namespace tamblo
