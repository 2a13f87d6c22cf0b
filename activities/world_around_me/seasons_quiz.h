// The seasons quiz: of four pictures, the child taps the food or the clothing of the season named.
#pragma once

#include "activities/world_around_me/tap_quiz.h"

namespace tamblo {

class world_around_me_Monsoon final : public TapQuiz {
private:
    void setUp() override;
    void dealRound() override;
    // Draws the next question, shows its text and its answer, and gives its index.
    int drawQuestion();
    void placeAndPresent();

    Label* questionLabel = nullptr;
    NoRepeatPick questions{15};
    NoRepeatPick layouts{4};
};

}  // namespace tamblo
