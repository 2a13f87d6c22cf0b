// Find the danger: of three things, the child taps the one that could hurt.
#pragma once

#include "activities/world_around_me/tap_quiz.h"

namespace tamblo {

class world_around_me_DangerObj final : public TapQuiz {
private:
    void setUp() override;
    void dealRound() override;
    void drawDanger();
    void placeAndPresent();

    NoRepeatPick harmless{15};
    NoRepeatPick dangers{12};
    NoRepeatPick layouts{6};
};

}  // namespace tamblo
