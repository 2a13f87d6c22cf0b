/*
 * Keeps the tree in order and chains places, visibility and scene membership through the parents.
 * Children stay sorted by z and then by arrival, which insert relies on, so changes of place go
 * through takeOut and insert. Behaviour is made the first time something asks for it.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tamblo {

Node::~Node() {
    // Someone else may still hold a child, which must not point to a parent that is gone.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Sprite* Node::addSprite(const std::string& picture, Vec2 position, int z) {
    return addChild(Sprite::create(picture), position, z);
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = arrivals_++;
    insert(std::move(child));
}

void Node::insert(std::shared_ptr<Node> child) {
    const auto order = [](const std::shared_ptr<Node>& node) {
        return std::pair(node->z_, node->arrival_);
    };
    // Goes after all siblings that sort lower: with z values 0, 0 and 2, a newcomer of z 0 lands
    // third, just before the 2.
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeOut(const Node& child) {
    // The child must be in children_, as the result is used without a check.
    const auto place = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    std::shared_ptr<Node> handle = std::move(*place);
    children_.erase(place);
    return handle;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The director takes over the parent's handle, so the node survives the next line and can
    // remove itself from within its own callback.
    director().keepUntilFrameEnds(parent_->takeOut(*this));
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.front()->removeFromParent();
}

void Node::setZOrder(int z) {
    z_ = z;
    // The arrival number stays, so a node that returns to its earlier z also returns to its
    // earlier place among its siblings.
    if (parent_) parent_->insert(parent_->takeOut(*this));
}

bool Node::isInRunningScene() const {
    return parent_ ? parent_->isInRunningScene() : this == director().runningScene();
}

Transform Node::toParent() const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    return Transform::placing(pivot, position_, scale_, rotation_);
}

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

bool Node::boxContains(Vec2 windowPoint) const {
    return boundingBox().contains(parent_ ? parent_->toNodeSpace(windowPoint) : windowPoint);
}

bool Node::showsAt(Vec2 windowPoint) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
        // Ancestors count only if they clip; a child may well show outside a parent that does not.
        const bool bounds = node == this || node->clipsChildren();
        if (bounds && !node->outlineContains(windowPoint)) return false;
    }
    return true;
}

void Node::schedule(const std::string& name, float interval, std::function<void()> callback) {
    // The delay comes first, so the first call happens after one interval and not at once.
    behaviour().tasks.start(repeatForever(sequence(delay(interval), call(std::move(callback)))),
                            name);
}

void Node::scheduleOnce(const std::string& name, float seconds, std::function<void()> callback) {
    behaviour().tasks.start(sequence(delay(seconds), call(std::move(callback))), name);
}

void Node::forEachWithBehaviour(const std::function<void(Node&, Behaviour&)>& visit) {
    inDrawingOrder([&](Node& child) { child.forEachWithBehaviour(visit); },
                   [&] {
                       if (behaviour_) visit(*this, *behaviour_);
                   });
}

Node::Behaviour& Node::behaviour() {
    if (!behaviour_) behaviour_ = std::make_unique<Behaviour>();
    return *behaviour_;
}

}  // namespace tamblo
