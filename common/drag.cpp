/*
 * Keeps one picture under the finger that took it, from take through follow to letGo or sendHome.
 * Holding is the same as picture_ being set, and both ways of ending pass through end, which
 * clears it.
 */
#include "common/drag.h"

namespace tamblo {
namespace {

Vec2 inParentSpace(const Node& node, Vec2 windowPoint) {
    return node.parent() ? node.parent()->toNodeSpace(windowPoint) : windowPoint;
}

}  // namespace

void PictureDrag::useMarker(Sprite* marker) {
    marker_ = marker;
    marker_->setPosition(kNowhere);
}

void PictureDrag::take(int finger, Sprite* picture, Vec2 home) {
    picture_ = picture;
    finger_ = finger;
    home_ = home;
    // Until the finger moves, a drop must not be judged where the last drag ended.
    if (marker_) marker_->setPosition(kNowhere);
}

void PictureDrag::follow(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    picture_->setPosition(inParentSpace(*picture_, touch.location));
    if (marker_) marker_->setPosition(inParentSpace(*marker_, touch.location));
}

bool PictureDrag::reaches(const Node& target) const {
    // Ask this before the drag ends, since end sends the marker to kNowhere and forgets the
    // picture. With neither marker nor picture the answer is false.
    const Node* judged = marker_ ? marker_ : picture_;
    return judged && judged->boundingBox().intersects(target.boundingBox());
}

Sprite* PictureDrag::sendHome() {
    // The picture must be moved first, because end clears picture_. With nothing held, this
    // returns null.
    if (picture_) picture_->setPosition(home_);
    return end();
}

Sprite* PictureDrag::end() {
    if (marker_) marker_->setPosition(kNowhere);
    return std::exchange(picture_, nullptr);
}

Sprite* addMarker(Node& parent, const std::string& picture, float scale, int z) {
    Sprite* marker = parent.addSprite(picture, PictureDrag::kNowhere, z);
    marker->setScale(scale);
    marker->setOpacity(0);
    return marker;
}

}  // namespace tamblo
