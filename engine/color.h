/*
 * Holds a colour in four bytes, opaque white by default, so a constant that gives three channels
 * keeps its alpha at 255.
 */
#pragma once

#include <cstdint>

namespace tamblo {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace tamblo
