/*
 * Reads an Emitter out of a particle file's texts and works out its rate. Small lambdas find a
 * key, turn its text into a number, clamp it, and pair it with its variance. A missing entry
 * counts as 0 before it is clamped.
 */
#include "engine/emitter.h"

#include <algorithm>
#include <charconv>

namespace tamblo {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLongest = 600;
constexpr float kFarthest = 4096;
constexpr float kLargest = 512;
constexpr float kMostDegrees = 7200;
constexpr float kShortestBurst = 0.001f;

}  // namespace

Emitter Emitter::from(const PropertyList& properties) {
    const auto text = [&](const std::string& key) {
        const auto found = properties.find(key);
        return found == properties.end() ? std::string() : found->second;
    };
    const auto number = [&](const std::string& key, float lowest, float highest) {
        const std::string digits = text(key);
        float value = 0;
        // Leaves the 0 in place when the text does not start with a number, and stops at the first
        // character that does not fit, so "12abc" gives 12.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // NaN has to go first, as every comparison with it is false and clamp would let it
        // through.
        return std::clamp(std::isnan(value) ? 0 : value, lowest, highest);
    };
    const auto varying = [&](const std::string& key, float lowest, float highest) {
        return Varying{number(key, lowest, highest), number(key + "Variance", 0, highest)};
    };

    Emitter emitter;
    emitter.maxParticles = static_cast<std::size_t>(number("maxParticles", 0, kMostParticles));
    // Anything below -1 becomes -1, which isEndless still takes as endless.
    emitter.duration = number("duration", -1, kLongest);
    emitter.picture = text("textureFileName");
    emitter.lifespan = varying("particleLifespan", 0, kLongest);
    emitter.x.variance = number("sourcePositionVariancex", 0, kFarthest);
    emitter.y.variance = number("sourcePositionVariancey", 0, kFarthest);
    emitter.angle = varying("angle", -360, 360);
    emitter.speed = varying("speed", -kFarthest, kFarthest);
    emitter.gravity = {number("gravityx", -kFarthest, kFarthest),
                       number("gravityy", -kFarthest, kFarthest)};
    emitter.startSize = varying("startParticleSize", 0, kLargest);
    emitter.finishSize = varying("finishParticleSize", 0, kLargest);
    emitter.startRotation = varying("rotationStart", -kMostDegrees, kMostDegrees);
    emitter.finishRotation = varying("rotationEnd", -kMostDegrees, kMostDegrees);

    const std::array<std::string, 4> channels{"Red", "Green", "Blue", "Alpha"};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto channel = [&](const std::string& key) {
            // These keys end in the channel, as in startColorVarianceRed, so `varying`, which puts
            // Variance last, cannot read them.
            return Varying{number(key + channels[i], 0, 1),
                           number(key + "Variance" + channels[i], 0, 1)};
        };
        emitter.startColor[i] = channel("startColor");
        emitter.finishColor[i] = channel("finishColor");
    }
    return emitter;
}

float Emitter::particlesPerSecond() const {
    // With 100 particles that live 2 s, an endless emitter lets out 50 a second, and one that
    // lasts 0.5 s lets out 200. The lower bound in the next line keeps a time of 0 from dividing
    // by zero.
    const float seconds = isEndless() ? lifespan.mean : std::min(duration, lifespan.mean);
    return static_cast<float>(maxParticles) / std::max(seconds, kShortestBurst);
}

}  // namespace tamblo
