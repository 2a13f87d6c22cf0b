// Balloons 1 to 50 in five lanes, popped in counting order. After the last it all begins again.
#pragma once

#include "activities/balloons/balloon_game.h"

namespace tamblo {

class Tapping_Number : public BalloonGame {
private:
    void setUp() override;
    Look lookOf(int number) const override;
    float waitBeforeDescent(int number) const override;
    Spin spinOf(int number) const override;
    void showPopped(int number) override;
    Action sayName(int number) override;
    void afterLastBalloon() override;
    void startAgain();
    void onBackButton() override;
    void onBackKey() override;

    Label* poppedNumbers = nullptr;
};

}  // namespace tamblo
