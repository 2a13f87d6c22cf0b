// Balloons A to Z in ten slots, popped in alphabetical order. The popped letters line up in a row,
// which stays on show after Z until the child leaves.
#pragma once

#include "activities/balloons/balloon_game.h"

namespace tamblo {

class Tapping_Object : public BalloonGame {
private:
    void setUp() override;
    Look lookOf(int number) const override;
    float waitBeforeDescent(int number) const override;
    void showPopped(int number) override;
    Action sayName(int number) override;
    void afterLastBalloon() override { celebrateDone(); }
    void onBackButton() override;
    void onBackKey() override;
};

}  // namespace tamblo
