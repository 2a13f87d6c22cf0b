/*
 * Decodes a PNG into one flat array, bottom row first, so that the game's coordinates index it
 * directly.
 */
#include "platform/image.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/pixels.h"

namespace tamblo {

Image::Image(const std::string& png) {
    SDL_RWops* bytes = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    const SdlSurface surface = toRgba(SdlSurface(IMG_Load_RW(bytes, 1)));
    if (!surface) throw std::runtime_error("not a picture");
    size_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    // Copied row by row, as a surface's rows may be padded beyond their pixels.
    for (int y = surface->h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const Color*>(pixelAt(*surface, 0, y));
        pixels_.insert(pixels_.end(), row, row + surface->w);
    }
}

Color Image::at(Vec2 point) const {
    const auto whole = [](float pixels) { return static_cast<std::size_t>(pixels); };
    // Fractions are cut off: (2.7, 1.2) in a picture 10 wide gives 1 * 10 + 2, pixel 12.
    return pixels_.at(whole(point.y) * whole(size_.width) + whole(point.x));
}

}  // namespace tamblo
