/*
 * Turns two tables into endless actions: one path of eight short moves and one pair of turns for
 * each last digit. The caller runs both at once on a body, while a sign gets the hovering alone.
 */
#include "activities/balloons/idle_motion.h"

#include <array>

namespace tamblo {
namespace {

// Eight legs make a round of 5.2 seconds.
constexpr float kLegSeconds = 0.65f;
constexpr float kTurnSeconds = 2;

// Design offsets from the landing point, by last digit. A target that is repeated makes a pause.
using HoverPath = std::array<Vec2, 8>;
constexpr HoverPath kHoverPaths[10] = {
    {{{-20, -20}, {0, 0}, {20, 0}, {20, 0}, {-20, 0}, {0, 20}, {-20, 20}, {-20, 20}}},
    {{{0, 0}, {20, 0}, {0, 20}, {-20, 20}, {-20, -20}, {20, 0}, {-20, 0}, {-20, 20}}},
    {{{20, 0}, {0, 0}, {-20, 20}, {0, 20}, {20, 0}, {-20, -20}, {-20, 20}, {-20, 0}}},
    {{{20, 0}, {0, 20}, {0, 0}, {-20, -20}, {20, 0}, {-20, 20}, {-20, 20}, {-20, 0}}},
    {{{-20, 20}, {-20, 0}, {20, 0}, {-20, -20}, {-20, 20}, {0, 20}, {0, 0}, {20, 0}}},
    {{{0, 0}, {-20, 0}, {0, 20}, {-20, 20}, {-20, -20}, {20, 0}, {20, 0}, {-20, 20}}},
    {{{0, 0}, {20, 0}, {0, 20}, {-20, 20}, {-20, 0}, {20, 0}, {-20, 20}, {-20, -20}}},
    {{{20, 0}, {0, 0}, {-20, 20}, {0, 20}, {20, 0}, {-20, -20}, {-20, 20}, {-20, 0}}},
    {{{-20, -20}, {20, 0}, {0, 20}, {-20, 20}, {0, 0}, {20, 0}, {-20, 0}, {-20, 20}}},
    {{{-20, -20}, {20, 0}, {0, 20}, {-20, 20}, {0, 0}, {20, 0}, {-20, 0}, {-20, 20}}},
};

// In row 0 a round takes 3.9 + 2 + 1.95 + 2 = 9.85 seconds and turns the balloon by 160 - 360 =
// -200 degrees.
constexpr Spin kSpins[10] = {
    {3.9f, 160, 1.95f, -360},   // 0
    {1.95f, 160, 3.25f, -360},  // 1
    {2.6f, -360, 1.95f, -200},  // 2
    {2.6f, 220, 2.6f, -300},    // 3
    {3.25f, 220, 1.95f, -300},  // 4
    {3.25f, 160, 1.3f, -360},   // 5
    {3.9f, 220, 1.3f, -300},    // 6
    {1.3f, -360, 3.9f, -200},   // 7
    {2.6f, 160, 2.6f, -360},    // 8
    {1.95f, 160, 1.95f, -360},  // 9
};

}  // namespace

// Balloons 10, 20 and so on use row 0. The number must not be negative, or the remainder would
// index before the table.
Spin usualSpinOf(int balloon) { return kSpins[balloon % 10]; }

Action spinning(const Spin& spin) {
    return repeatForever(sequence(delay(spin.firstWait), rotateBy(kTurnSeconds, spin.firstTurn),
                                  delay(spin.secondWait), rotateBy(kTurnSeconds, spin.secondTurn)));
}

Action hovering(int balloon, Vec2 centre, Vec2 stretch) {
    std::vector<Action> legs;
    for (const Vec2 offset : kHoverPaths[balloon % 10]) {
        // Each target is worked out from the fixed centre, not from the last position, so the
        // rounds never drift. With a stretch of {2, 1}, the offset {-20, 20} becomes {-40, 20}.
        const Vec2 target = centre + Vec2{offset.x * stretch.x, offset.y * stretch.y};
        legs.push_back(moveTo(kLegSeconds, target));
    }
    return repeatForever(sequence(std::move(legs)));
}

}  // namespace tamblo
