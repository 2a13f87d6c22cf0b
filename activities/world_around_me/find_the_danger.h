// Find the danger: of three things, the child taps the one that could hurt.
#pragma once

#include "activities/world_around_me/tap_quiz.h"

namespace tamblo {

class world_around_me_DangerObj final : public TapQuiz {
private:
    void setUp() override;
    void Load_Call() override;
    void Load_Call_DangerObj();
    void Position_Call();

    NoRepeatPick harmless{15};
    NoRepeatPick dangers{12};
    NoRepeatPick layouts{6};
};

}  // namespace tamblo
