// The rod, its line and its hook, and the fish that wriggles on the hook after a catch.
// All its points are in the coordinates of the pond board that it is put on.
#pragma once

#include <array>

#include "activities/learning/number_fish.h"
#include "common/activity_scene.h"
#include "engine/line_node.h"

namespace tamblo {

class FishingRod {
public:
    // How long a caught fish stays on the hook.
    static constexpr float kHangingSeconds = 0.5f;

    // The scene plays its sounds.
    FishingRod(Node& board, ActivityScene& owner);

    void putAtRest();
    // Draws the line to the point and hangs the hook from it.
    void castTo(Vec2 point);
    bool isHookAt(Vec2 point) const { return hookHolder->boundingBox().contains(point); }
    bool touches(const Node& fish) const {
        return fish.boundingBox().intersects(catchHook->boundingBox());
    }
    // Shows the fish of that index on the hook.
    void hang(int index);

private:
    void drawLineTo(Vec2 end);
    Action wriggle() const;

    ActivityScene& scene;

    Sprite* hookHolder;  // unseen; carries the hook and the hanging fish
    Sprite* catchHook;   // unseen; its small box, at the hook's bend, is what catches
    Sprite* hook;
    LineNode* line;
    std::array<NumberFish*, NumberFish::kKinds> hangingFish{};
};

}  // namespace tamblo
