/*
 * Shows a picture shared through the director's cache, and asks for its texture only once the
 * sprite's box can be seen.
 */
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/painter.h"

namespace tamblo {

Sprite::Sprite(const std::string& picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = director().textures().get(picture);
    setContentSize(picture_->size());
}

void Sprite::draw(Painter& painter, const Transform& toTarget) {
    if (!painter.canSee(toTarget.apply(contentBox()))) return;
    const Texture* texture = picture_->texture();
    if (!texture) return;
    // Maps x to width - x: in a box 100 wide, 30 lands on 70, so the mirrored picture stays within
    // its box.
    const Transform mirror{-1, 0, 0, 1, {contentSize().width, 0}};
    painter.drawTexture(*texture, flippedX_ ? toTarget * mirror : toTarget, color());
}

}  // namespace tamblo
