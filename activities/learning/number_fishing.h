// Number fishing: a voice asks for the numbers 1 to 50 in turn, the child drags the hook to the
// fish that carries the number, and a hungry cat eats it.
#pragma once

#include <optional>

#include "activities/learning/fishing_rod.h"
#include "common/activity_scene.h"

namespace tamblo {

class Hungry_Cat final : public ActivityScene {
private:
    void setUp() override;
    void addCat();
    // Sets the first seven fish swimming.
    void releaseFirstFish();
    void bringAskedFishToFront();

    void onTouchesBegan(const Touch&) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override;
    void onBackKey() override;

    // Asks for the next number and reels the line in.
    void askForNumber();
    // Says that number, or starts the game again after the last.
    void sayAskedNumber();
    void catchAskedFish(Vec2 finger);
    void flyToCat(Vec2 from, float seconds);
    // Ends a catch: a new fish takes the place of the eaten one, and the next number is up.
    void endCatch();

    Sprite* pondBoard = nullptr;  // unseen; keeps the pond in proportion on any window
    Sprite* cat = nullptr;
    std::vector<NumberFish*> allFish;
    std::optional<FishingRod> rod;
    int askedIndex = 0;
};

}  // namespace tamblo
