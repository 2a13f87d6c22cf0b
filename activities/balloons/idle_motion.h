// What a balloon does while it waits to be popped: it wanders about its landing point and now and
// then turns over. The last digit of its number picks the pattern, so neighbours never move alike.
#pragma once

#include "engine/actions.h"

namespace tamblo {

// The waits are in seconds and the turns in degrees.
struct Spin {
    float firstWait, firstTurn, secondWait, secondTurn;
};

Spin usualSpinOf(int balloon);
// For ever. The turns add up, so a balloon ends each round at a new angle.
Action spinning(const Spin& spin);
// For ever, about a point of the window. `stretch` is the window's scale along each axis.
Action hovering(int balloon, Vec2 centre, Vec2 stretch);

}  // namespace tamblo
