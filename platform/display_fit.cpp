/*
 * Works out layout and window sizes from the sizes it is given, and asks the display nothing
 * itself.
 */
#include "platform/display_fit.h"

#include <algorithm>
#include <cmath>

namespace tamblo {
namespace {

Size sizeOf(long width, long height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

// In whole pixels, and compared as whole numbers, as --size compares them.
Size layoutFilling(Size display) {
    const auto width = std::lround(display.width);
    const auto height = std::lround(display.height);
    // Cross-multiplied to avoid fractions: 1280x1024 gives 3840 < 4096 and becomes 1280x960, while
    // 5120x1440 gives 25600 > 17280 and becomes 3456x1440.
    if (3 * width < 4 * height) return sizeOf(width, width * 3 / 4);
    if (5 * width > 12 * height) return sizeOf(height * 12 / 5, height);
    return sizeOf(width, height);
}

Size windowWithin(Size layout, Size room) {
    // The 1 keeps a small layout from being enlarged. A 2000x1000 layout in 1000x800 gets a share
    // of 0.5, so 1000x500.
    const float share = std::min({1.0f, room.width / layout.width, room.height / layout.height});
    return {std::floor(layout.width * share), std::floor(layout.height * share)};
}

}  // namespace tamblo
