// The third rhyme, Johny Johny: a boy acts out the song in four poses while his toy car drives by.
#pragma once

#include <vector>

#include "activities/music/rhyme_scene.h"

namespace tamblo {

class Joney_Joney final : public RhymeScene {
public:
    Joney_Joney();

private:
    void fillHolder(Node& holder) override;
    void addCar(Node& holder);
    void addBoy(Node& holder);
    void addFace(Node& boy);
    void addHands(Node& boy, Node& lowerHalf);
    // Strikes a pose, counting from 0, and schedules the next.
    void strikePose(std::size_t pose);

    Sprite* face = nullptr;
    Sprite* lips = nullptr;
    Sprite* body = nullptr;
    // Two to a pose, in the order of the poses.
    std::vector<Sprite*> hands;
};

}  // namespace tamblo
