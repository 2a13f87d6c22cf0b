/*
 * Runs an emitter read from a property list. Each frame advance ages particles, removes the
 * expired and makes new ones; draw works out place, size, angle and colour from the age alone, so
 * a particle's other values never change. Once a limited emitter has run out and its last particle
 * is gone, advance lets the picture go and returns false.
 */
#include "engine/particle_system.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/painter.h"

namespace tamblo {

ParticleSystem::ParticleSystem(std::string file)
    : file_(std::move(file)),
      emitter_(Emitter::from(director().platform().files.readPropertyList(file_))),
      luck_(chance().decorationSeed()) {
    // Without the task no particle is ever made, so draw returns before it would use the empty
    // picture_.
    if (emitter_.maxParticles == 0 || emitter_.picture.empty()) return;
    picture_ = director().textures().get(emitter_.picture);
    behaviour().tasks.start(everyFrame([this](float seconds) { return advance(seconds); }),
                            "particles");
}

bool ParticleSystem::advance(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // Counts only the part of the frame within the duration: with duration 2, emitted_ at 1.9 and
    // a frame of 0.25, that is 0.1. Past the end it is 0.
    const float emitting =
        emitter_.isEndless() ? seconds : std::clamp(emitter_.duration - emitted_, 0.0f, seconds);
    emitted_ += seconds;
    owed_ += emitting * emitter_.particlesPerSecond();
    // Rounds to the nearest whole particle and carries the rest over: 0.7 owed makes one particle
    // and leaves -0.3.
    for (; owed_ >= 0.5f && particles_.size() < emitter_.maxParticles; owed_ -= 1) {
        particles_.push_back(makeParticle());
    }
    // While the system is full the debt would keep growing, and then burst out as soon as there
    // was room.
    owed_ = std::min(owed_, 0.5f);

    if (emitter_.isEndless() || emitted_ < emitter_.duration || !particles_.empty()) return true;
    particles_.shrink_to_fit();
    picture_.reset();
    return false;
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const auto luck = [this] { return std::uniform_real_distribution<float>(-1, 1)(luck_); };
    // One draw serves both ends, so a large particle stays large and a red one red.
    const auto change = [&](const Emitter::Varying& start, const Emitter::Varying& finish) {
        const float drawn = luck();
        return Change{start.with(drawn), finish.with(drawn)};
    };

    Particle particle;
    // Kept above zero because draw divides by it.
    particle.lifespan = std::max(emitter_.lifespan.with(luck()), 0.001f);
    particle.origin = {emitter_.x.with(luck()), emitter_.y.with(luck())};
    const float angle = radians(emitter_.angle.with(luck()));
    particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * emitter_.speed.with(luck());
    particle.size = change(emitter_.startSize, emitter_.finishSize);
    // Start and finish are drawn separately here, unlike size and colour.
    particle.rotation = {emitter_.startRotation.with(luck()), emitter_.finishRotation.with(luck())};
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = change(emitter_.startColor[i], emitter_.finishColor[i]);
    }
    return particle;
}

void ParticleSystem::draw(Painter& painter, const Transform& toTarget) {
    const Texture* texture = particles_.empty() ? nullptr : picture_->texture();
    if (!texture) return;
    const Size pictureSize = picture_->size();

    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float share = age / particle.lifespan;
        // Follows from the start values, whatever the frame rate: at velocity (100, 0) and gravity
        // (0, -50), a particle is at (200, -100) from its origin after 2 seconds.
        const Vec2 position =
            particle.origin + particle.velocity * age + emitter_.gravity * (age * age / 2);
        // The particle's size goes to the picture's longer side: size 32 with a picture of 64 by
        // 16 gives scale 0.5, so 32 by 8.
        const float scale = std::max(particle.size.at(share), 0.0f) /
                            std::max(pictureSize.width, pictureSize.height);
        const auto channel = [&](std::size_t i) {
            return static_cast<std::uint8_t>(255 *
                                             std::clamp(particle.color[i].at(share), 0.0f, 1.0f));
        };
        const Transform placed = Transform::placing(pictureSize.centre(), position, {scale, scale},
                                                    particle.rotation.at(share));
        painter.drawTexture(*texture, toTarget * placed,
                            {channel(0), channel(1), channel(2), channel(3)});
    }
}

}  // namespace tamblo
