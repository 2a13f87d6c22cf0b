// The parachute game: four outlines float down, and the child drags one animal after another onto
// its own outline. Five such rounds in two minutes win the game.
#pragma once

#include <array>

#include "activities/learning/parachute.h"
#include "activities/learning/parachute_clock.h"
#include "activities/learning/parachute_popup.h"
#include "common/drag.h"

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
    void addParachutes();
    // Adds a cloud and sets it drifting.
    void addCloud(int index);
    void addPanels();

    // Starts the next round, or ends the game after the last.
    void startNextRound();
    // Draws a slot's animal for this round. The earlier slots have theirs already.
    void drawAnimal(int slot);
    void dropParachutes();
    // Shows and names a slot's animal as the one to drag.
    void offerAnimal(int slot, const Action& onceSettled);

    void handleTap() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override { onTouchesEnded(touch); }
    void onBackKey() override;
    void match(int slot);

    // The cheer for a full round, and the flight back up.
    void cheerAndFlyUp();
    // Counts the round, once its parachutes have gone.
    void countRound();
    // Shows the score.
    void showScore();
    void openPopupNextFrame(ParachutePopup::Ending ending);

    std::array<Slot, Parachute::kColumns> slots;
    Sprite* bigObject = nullptr;
    // The animal that it shows, numbered as the parachutes number theirs.
    int offeredObject = 0;
    // Its marker is the small box around the finger that finds a parachute.
    PictureDrag drag;
    ParachuteClock* clock = nullptr;
    Label* scoreLabel = nullptr;
    ParachutePopup* popup = nullptr;
    int roundsDone = 0;
};

}  // namespace tamblo
