// What a particle file says: how many particles come, and how each moves and changes.
#pragma once

#include <array>
#include <string>

#include "engine/files.h"
#include "engine/geometry.h"

namespace tamblo {

struct Emitter {
    // Each particle gets the mean, give or take the variance.
    struct Varying {
        float mean = 0;
        float variance = 0;

        // `luck` runs from -1 to 1.
        float with(float luck) const { return mean + variance * luck; }
    };

    // Every value is brought within sane bounds; an empty list gives an idle emitter.
    static Emitter from(const PropertyList& properties);

    bool isEndless() const { return duration < 0; }
    // An emitter that ends sooner than its particles do lets all of them out in that time.
    float particlesPerSecond() const;

    std::size_t maxParticles = 0;
    float duration = 0;
    std::string picture;
    Varying lifespan;
    Varying x, y;
    Varying angle;  // anticlockwise from the right, as these files have it
    Varying speed;
    Vec2 gravity;
    Varying startSize, finishSize;
    Varying startRotation, finishRotation;
    std::array<Varying, 4> startColor, finishColor;  // red, green, blue, alpha from 0 to 1
};

}  // namespace tamblo
