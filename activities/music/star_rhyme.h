// The second rhyme, Twinkle, Twinkle: four stars sing, dance and change places under the moon.
#pragma once

#include <array>

#include "activities/music/rhyme_scene.h"

namespace tamblo {

class Twinckle_LittleStar final : public RhymeScene {
public:
    Twinckle_LittleStar();

private:
    struct Star {
        Sprite *root, *hands, *legs, *eyes;
        std::array<Sprite*, 4> lights;
    };

    void fillHolder(Node& holder) override;
    static Star addStar(Node& holder, std::size_t index);
    void startDancing();
    void moveStars();
    void addSparkles(Vec2 point, const std::string& file);

    std::array<Star, 4> stars{};
    // In a move, each star goes to the place of the star this many further on.
    std::size_t stride = 1;
};

}  // namespace tamblo
