// Ownership of the things that SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>

namespace tamblo {

template <auto release>
struct SdlDeleter {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

template <class T, auto release>
using SdlHandle = std::unique_ptr<T, SdlDeleter<release>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

}  // namespace tamblo
