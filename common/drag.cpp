#include "common/drag.h"

namespace tamblo {
namespace {

Vec2 inParentSpace(const Node& node, Vec2 windowPoint) {
    return node.parent() ? node.parent()->toNodeSpace(windowPoint) : windowPoint;
}

}  // namespace

void PictureDrag::useMarker(Sprite* marker, Vec2 parked) {
    marker_ = marker;
    parked_ = parked;
    marker_->setPosition(parked_);
}

void PictureDrag::take(Sprite* picture, Vec2 home) {
    if (picture_ && picture_ != picture) sendHome();
    picture_ = picture;
    home_ = home;
    // Until the finger moves, a drop must not be judged where the last drag ended.
    if (marker_) marker_->setPosition(parked_);
}

void PictureDrag::follow(const Touch& touch) {
    if (!picture_) return;
    picture_->setPosition(inParentSpace(*picture_, touch.location));
    if (marker_) marker_->setPosition(inParentSpace(*marker_, touch.location));
}

bool PictureDrag::reaches(const Node& target) const {
    const Node* judged = marker_ ? marker_ : picture_;
    return judged && judged->boundingBox().intersects(target.boundingBox());
}

Sprite* PictureDrag::sendHome() {
    if (picture_) picture_->setPosition(home_);
    return end();
}

Sprite* PictureDrag::end() {
    if (marker_) marker_->setPosition(parked_);
    return std::exchange(picture_, nullptr);
}

}  // namespace tamblo
