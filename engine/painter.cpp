/*
 * Walks a node tree and turns what is visible into triangles for one target. paint hands the
 * transform down and narrows visible_ at nodes that clip, while setVisible keeps the clip of the
 * shared Graphics in step with it.
 */
#include "engine/painter.h"

#include <array>

#include "engine/node.h"

namespace tamblo {

Painter::Painter(Graphics& graphics, Texture* target)
    : graphics_(graphics),
      target_(target),
      whole_(target ? target->area : Rect{{}, graphics.viewSize()}) {
    graphics_.setTarget(target_);
    setVisible(whole_);
}

void Painter::paint(Node& node, const Transform& parentToTarget) {
    // Hiding a node hides its whole subtree, whereas opacity 0 below skips only the node's own
    // drawing.
    if (!node.isVisible()) return;
    const Transform toTarget = parentToTarget * node.toParent();

    const Rect visibleBefore = visible_;
    // Intersecting means a nested clip can only shrink the area. It is put back after the
    // children, so siblings are not cut.
    if (node.clipsChildren()) setVisible(visible_.intersection(toTarget.apply(node.contentBox())));
    node.inDrawingOrder([&](Node& child) { paint(child, toTarget); },
                        [&] {
                            if (node.opacity() > 0) node.draw(*this, toTarget);
                        });
    if (node.clipsChildren()) setVisible(visibleBefore);
}

void Painter::paintAside(Texture& target, const std::function<void(Painter&)>& work) {
    Painter aside(graphics_, &target);
    work(aside);
    // The other painter has changed both target and clip in the shared Graphics, so both must be
    // set again.
    graphics_.setTarget(target_);
    setVisible(visible_);
}

void Painter::drawTexture(const Texture& texture, const Transform& toTarget, Color color) {
    drawTexture(texture, texture.area, toTarget, color);
}

void Painter::drawTexture(const Texture& texture, const Rect& part, const Transform& toTarget,
                          Color color) {
    const auto corner = [&](float x, float y) {
        // Counted from the texture's own area: if that starts at x 10 and is 40 wide, x 30 gives
        // 0.5.
        const Vec2 texel{(x - texture.area.left()) / texture.area.size.width,
                         (y - texture.area.bottom()) / texture.area.size.height};
        return Vertex{toTarget.apply(Vec2{x, y}), texel, color};
    };
    const Vertex bottomLeft = corner(part.left(), part.bottom());
    const Vertex topRight = corner(part.right(), part.top());
    const std::array triangles{bottomLeft, corner(part.right(), part.bottom()),
                               topRight,   bottomLeft,
                               topRight,   corner(part.left(), part.top())};
    graphics_.drawTriangles(&texture, triangles);
}

void Painter::setVisible(const Rect& area) {
    visible_ = area;
    graphics_.setClip(area == whole_ ? std::nullopt : std::optional(area));
}

}  // namespace tamblo
