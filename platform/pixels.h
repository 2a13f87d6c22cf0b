// Work on decoded pictures. Surfaces here hold four bytes a pixel: red, green, blue, alpha.
#pragma once

#include <string>

#include "platform/sdl_handle.h"

namespace tamblo {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// Null stays null.
SdlSurface toRgba(SdlSurface surface);
// The part that is not transparent, with a rim of one pixel for filtering. Empty if there is none.
SDL_Rect coveredPart(const SDL_Surface& surface);
// Multiplies colours by their alpha, so that filtering leaves no dark fringe.
void premultiply(SDL_Surface& surface, const SDL_Rect& part);
void unpremultiply(SDL_Surface& surface);
Uint8* pixelAt(const SDL_Surface& surface, int x, int y);
// Empty on failure.
std::string toPng(SDL_Surface& surface);

}  // namespace tamblo
