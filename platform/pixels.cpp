/*
 * Converts, trims, weighs and encodes SDL surfaces, mostly by working on their bytes in place.
 * What reads the bytes directly counts on four of them a pixel with alpha last, so a decoded
 * picture goes through toRgba first. Weighing by alpha and undoing it share one walk over the
 * pixels.
 */
#include "platform/pixels.h"

#include <SDL_image.h>

#include <algorithm>

namespace tamblo {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlpha = 3;

template <class Change>
void changeTranslucentColours(SDL_Surface& surface, const SDL_Rect& part, const Change& change) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        Uint8* pixel = pixelAt(surface, part.x, y);
        for (int x = 0; x < part.w; ++x, pixel += kBytesPerPixel) {
            // Both changes leave a colour as it is at full alpha, so opaque pixels are skipped.
            if (pixel[kAlpha] == 255) continue;
            for (int i = 0; i < kAlpha; ++i)
                pixel[i] = static_cast<Uint8>(change(pixel[i], pixel[kAlpha]));
        }
    }
}

}  // namespace

Uint8* pixelAt(const SDL_Surface& surface, int x, int y) {
    // Rows are pitch bytes apart, which can be more than the width times four.
    return static_cast<Uint8*>(surface.pixels) + y * surface.pitch + x * kBytesPerPixel;
}

SdlSurface toRgba(SdlSurface surface) {
    if (!surface || surface->format->format == kPixelFormat) return surface;
    return SdlSurface(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
}

SDL_Rect coveredPart(const SDL_Surface& surface) {
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const Uint8* alpha = pixelAt(surface, 0, y) + kAlpha;
        int first = 0, last = surface.w - 1;
        while (first <= last && alpha[first * kBytesPerPixel] == 0) ++first;
        // Past this line the row has a visible pixel, so the scan from the right needs no bound of
        // its own.
        if (first > last) continue;
        while (alpha[last * kBytesPerPixel] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    SDL_Rect part{};
    // The edges are inclusive, so the 3 is one for that and two for the rim: columns 5 to 7 give
    // left 4 and width 5. At the picture's border the rim sticks out, hence the intersection.
    const SDL_Rect withRim{left - 1, top - 1, right - left + 3, bottom - top + 3};
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (bottom >= 0) SDL_IntersectRect(&withRim, &whole, &part);
    return part;
}

void premultiply(SDL_Surface& surface, const SDL_Rect& part) {
    // The 127 rounds to the nearest: 50 at alpha 50 gives 2627 / 255 = 10, not 9.
    changeTranslucentColours(surface, part,
                             [](int colour, int alpha) { return (colour * alpha + 127) / 255; });
}

void unpremultiply(SDL_Surface& surface) {
    changeTranslucentColours(surface, {0, 0, surface.w, surface.h}, [](int colour, int alpha) {
        // Only roughly the reverse: 10 at alpha 50 gives 51. The cap holds a colour that exceeds
        // its alpha within a byte.
        return alpha == 0 ? 0 : std::min(255, colour * 255 / alpha);
    });
}

std::string toPng(SDL_Surface& surface) {
    // Room for a picture that does not compress at all.
    const std::size_t raw = static_cast<std::size_t>(surface.pitch + 1) * surface.h;
    std::string bytes(raw + raw / 4 + 1024, '\0');
    const SdlHandle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || IMG_SavePNG_RW(&surface, stream.get(), 0) != 0) return {};
    // The stream's position is the number of bytes written; the rest of the buffer is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

}  // namespace tamblo
