// Builds the rhymes' cut-out puppets from tables of their parts.
#pragma once

#include <initializer_list>
#include <optional>

#include "engine/action.h"
#include "engine/sprite.h"

namespace tamblo {

inline constexpr Vec2 kMiddle{0.5f, 0.5f};

struct PuppetPart {
    std::string picture;
    Vec2 position;
    // The joint that the part turns and stretches about.
    Vec2 anchor = kMiddle;
    // What the part does, over and over.
    std::optional<Action> loop = {};
    float scale = 1;
    int z = 0;
    bool mirrored = false;
    // A frame is never seen. It only carries other parts.
    bool isFrame = false;
};

Sprite* addPart(Node& parent, const PuppetPart& part);
// From back to front, where they have the same z.
void addParts(Node& parent, std::initializer_list<PuppetPart> parts);

}  // namespace tamblo
