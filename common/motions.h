// Small movements that many scenes make.
#pragma once

#include "engine/actions.h"

namespace tamblo {

// Scales to `peak` and then to `rest`, each in the given time.
inline Action pulse(float secondsEachWay, float peak, float rest) {
    return sequence(scaleTo(secondsEachWay, peak), scaleTo(secondsEachWay, rest));
}

// Turns by an angle and back again, each in the given time.
inline Action swing(float secondsEachWay, float degrees) {
    return sequence(rotateBy(secondsEachWay, degrees), rotateBy(secondsEachWay, -degrees));
}

inline Action swinging(float secondsEachWay, float degrees) {
    return repeatForever(swing(secondsEachWay, degrees));
}

// Hidden for a while, then shown for a while, for ever.
inline Action blinking(float hiddenSeconds, float shownSeconds) {
    return repeatForever(sequence(hide(), delay(hiddenSeconds), show(), delay(shownSeconds)));
}

}  // namespace tamblo
