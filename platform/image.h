// A decoded PNG file, for looking at the pixels of a screenshot.
#pragma once

#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace tamblo {

class Image {
public:
    // Throws if the bytes are no picture.
    explicit Image(const std::string& png);

    Size size() const { return size_; }
    // Points count from the bottom left, as in the game.
    Color at(Vec2 point) const;

private:
    Size size_;
    std::vector<Color> pixels_;
};

}  // namespace tamblo
