// Draws a tree of nodes, keeping track of the target and of the part of it that may be drawn on.
#pragma once

#include <functional>

#include "engine/graphics.h"

namespace tamblo {

class Node;

class Painter {
public:
    // Draws on `target`, or on the view when it is null.
    Painter(Graphics& graphics, Texture* target);

    Graphics& graphics() const { return graphics_; }

    // Draws a node and all that is visible below it.
    void paint(Node& node, const Transform& parentToTarget = {});
    // Lets a second painter draw on another target in the middle of this one's work.
    void paintAside(Texture& target, const std::function<void(Painter&)>& work);

    // False for what lies wholly outside the target or the clip, and so need not be decoded.
    bool canSee(const Rect& box) const { return visible_.intersects(box); }
    void drawTexture(const Texture& texture, const Transform& toTarget, Color color);
    // Draws only `part` of the texture's area.
    void drawTexture(const Texture& texture, const Rect& part, const Transform& toTarget,
                     Color color);

private:
    void setVisible(const Rect& area);

    Graphics& graphics_;
    Texture* target_;
    Rect whole_;
    Rect visible_;
};

}  // namespace tamblo
