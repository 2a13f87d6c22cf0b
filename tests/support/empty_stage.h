// A game on an empty screen, for a test to put its own nodes on.
#pragma once

#include "common/activity_scene.h"
#include "tests/support/game.h"

namespace tamblo {

class EmptyScreen final : public ActivityScene {
public:
    using ActivityScene::celebrateDone;
    using ActivityScene::celebrateWithRibbons;
    using ActivityScene::popIn;

    static void open() { director().runScene(create<EmptyScreen>()); }

private:
    void setUp() override {}
};

class EmptyStage : public Game {
public:
    explicit EmptyStage(const GameOptions& options = {}) : Game(EmptyScreen::open, options) {
        forgetEvents();
    }

    EmptyScreen& screen() const {
        return static_cast<EmptyScreen&>(director().runningScene()->layer());
    }
    // A sprite of 40 by 40 that draws nothing.
    Sprite* addMarker(Vec2 position = {}, int z = 0) const {
        return screen().addSprite("Dummy.png", position, z);
    }
    Color pixelAt(Vec2 point) { return Image(screenshot()).at(point); }
};

}  // namespace tamblo
