// Mothers and babies: the child joins each of three animals to her young.
#pragma once

#include "activities/world_around_me/line_game.h"

namespace tamblo {

class world_around_me_Animal_Child final : public LineGame {
private:
    void setUp() override;
    void deal() override;
    PopInStyle entrance() const override;
    static void showFamily(const Pair& pair, int family);
    void arrangeBabies();

    NoRepeatPick families{9};
    NoRepeatPick arrangements{3};
};

}  // namespace tamblo
