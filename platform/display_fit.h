// How large the game is laid out and how large its window opens, on the display at hand.
#pragma once

#include "engine/geometry.h"

namespace tamblo {

// What the game is laid out for when it fills a display: the display's own size, or, where the
// display is squarer than 4:3 or wider than 2.4:1, the largest of those shapes within it, so that
// bars are left only where the shape needs them.
Size layoutFilling(Size display);

// The window that shows a layout in the room that the desktop leaves: the layout's own size, or,
// where that does not fit, the largest window of the layout's shape that does.
Size windowWithin(Size layout, Size room);

}  // namespace tamblo
