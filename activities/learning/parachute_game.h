// The parachute game: four outlines float down, and the child drags one animal after another onto
// its own outline. Five such rounds in two minutes win the game.
#pragma once

#include <array>

#include "activities/learning/parachute.h"
#include "activities/learning/parachute_clock.h"
#include "activities/learning/parachute_popup.h"

namespace tamblo {

class Parashoot final : public ActivityScene {
private:
    static constexpr int kObjects = 8;

    // A round's animals are offered slot by slot, and no slot has the same animal twice in a game.
    struct Slot {
        Parachute* parachute = nullptr;
        NoRepeatPick history{kObjects};
    };

    void setUp() override;
    void addClouds();
    void addPanels();

    void CallNextLevel();
    void drawObjects();
    void dropParachutes();
    // Shows and names a slot's animal as the one to drag.
    void offer(int slot, const Action& onceSettled);

    void TouchOnSprite() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override;
    void onBackKey() override;
    void match(int slot);
    void endDrag();

    void ParashutFly();
    void ObjectReset();
    void IsScore();
    void openPopupNextFrame(ParachutePopup::Ending ending);

    std::array<Slot, Parachute::kColumns> slots_;
    Sprite* bigObject_ = nullptr;  // its tag is the animal it shows
    Sprite* dragBox_ = nullptr;    // unseen; the small box around the finger that finds a parachute
    ParachuteClock* clock_ = nullptr;
    Label* scoreLabel_ = nullptr;
    ParachutePopup* popup_ = nullptr;
    int roundsDone_ = 0;
    bool dragging_ = false;
};

}  // namespace tamblo
