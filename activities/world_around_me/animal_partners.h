// Animal partners: the child drags each of two animals onto its own shadow.
#pragma once

#include <array>

#include "activities/world_around_me/around_me_activity.h"
#include "common/drag.h"

namespace tamblo {

class world_around_me_wild_animal final : public AroundMeActivity {
private:
    // Once the round is done, a tap on an animal says its name.
    enum class State { Waiting, Held, Joined, RoundDone };

    struct Pair {
        Sprite* animal = nullptr;
        Sprite* partner = nullptr;
        // Unseen, on the partner. A drop counts where the drag marker meets it.
        Sprite* target = nullptr;
        int number = 0;  // in the names of the animal's pictures and voice
        State state = State::Waiting;
    };

    void setUp() override;
    // A drop counts where two of these meet, so how near it must land does not hang on the animals.
    Sprite* addGrassMarker();
    void setUpRound();
    void drawAnimals();

    void onTap() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;
    void pickUp(Pair& pair);
    void sendHome();
    void sayName(const Pair& pair);
    void finishRoundIfJoined();
    void startNextRound();

    Sprite* board = nullptr;
    Sprite* nextButton = nullptr;
    std::array<Pair, 2> pairs;
    Drag<Pair*> drag;
    NoRepeatPick orders{3};
    NoRepeatPick animals{16};
};

}  // namespace tamblo
