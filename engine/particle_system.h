// A node that lets out particles from its position, as a particle file describes.
#pragma once

#include <random>

#include "engine/emitter.h"
#include "engine/node.h"
#include "engine/texture_cache.h"

namespace tamblo {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string file);
    static std::shared_ptr<ParticleSystem> create(std::string file) {
        return std::make_shared<ParticleSystem>(std::move(file));
    }

    const std::string& file() const { return file_; }
    std::size_t particleCount() const { return particles_.size(); }

    void draw(Painter& painter, const Transform& toTarget) override;

private:
    struct Change {
        float start, finish;

        float at(float share) const { return std::lerp(start, finish, share); }
    };
    struct Particle {
        float age = 0;
        float lifespan = 0;
        Vec2 origin, velocity;
        Change size{}, rotation{};
        std::array<Change, 4> color{};
    };

    // False once the emitter has finished and its last particle is gone.
    bool advance(float seconds);
    Particle makeParticle();

    std::string file_;
    Emitter emitter_;
    std::shared_ptr<Picture> picture_;
    std::vector<Particle> particles_;
    std::minstd_rand luck_;
    float emitted_ = 0;  // seconds of emitting so far
    float owed_ = 0;     // particles due and not yet let out
};

}  // namespace tamblo
