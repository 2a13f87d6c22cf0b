// A node of the scene tree: a place, a scale and an angle, with children, actions and listeners.
// Parents own their children; everyone else keeps plain pointers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/input.h"
#include "engine/scheduler.h"

namespace tamblo {

class Painter;
class Sprite;

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. A child's origin is its parent's lower left corner.
    template <class T>
    T* addChild(std::shared_ptr<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    template <class T>
    T* addChild(std::shared_ptr<T> child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return addChild(std::move(child), z);
    }
    Sprite* addSprite(const std::string& picture, Vec2 position, int z = 0);
    // A removed node lives until the frame is over.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    bool isInRunningScene() const;

    // These pass to the children.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // These do not.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
    // The tint, with the opacity as its alpha. Setting it leaves the opacity alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setZOrder(int z);

    // The anchor is the point of the content, as shares of its size, that stands at the position.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    Rect contentBox() const { return {{}, contentSize_}; }
    // Axis-aligned, in the parent's coordinates, with scale, rotation and anchor applied.
    Rect boundingBox() const { return toParent().apply(contentBox()); }
    Transform toParent() const;
    Transform toWindow() const;
    Vec2 toNodeSpace(Vec2 windowPoint) const { return toWindow().undo(windowPoint); }
    // Whether the bounding box holds a point of the window. Hidden nodes have boxes too.
    bool boxContains(Vec2 windowPoint) const;
    // Whether the content itself, turned and scaled as it is drawn, holds a point of the window.
    bool outlineContains(Vec2 windowPoint) const {
        return contentBox().contains(toNodeSpace(windowPoint));
    }
    // Whether the content shows at a point of the window: nothing above it hides or clips it.
    bool showsAt(Vec2 windowPoint) const;

    // An action first moves in the frame after it was started.
    void runAction(const Action& action) { behaviour().tasks.start(action); }
    void stopAllActions() { behaviour().tasks.stop(); }
    // Holds this node's actions, also those started later, but not its children's.
    void pauseActions() { behaviour().tasks.setActionsPaused(true); }
    void resumeActions() { behaviour().tasks.setActionsPaused(false); }

    // Scheduled callbacks go by name; scheduling a name again replaces the earlier one.
    void schedule(const std::string& name, float interval, std::function<void()> callback);
    void scheduleOnce(const std::string& name, float seconds, std::function<void()> callback);
    void unschedule(const std::string& name) { behaviour().tasks.stop(name); }

    TouchListener& touchListener() { return behaviour().touchListener; }
    void setKeyListener(KeyListener listener) { behaviour().keyListener = std::move(listener); }
    // Touches and keys alike; the children's listeners are left alone.
    void pauseListeners() { behaviour().listenersPaused = true; }

    // The rest is for the engine. Most nodes only stand there, so this part is made on demand.
    struct Behaviour {
        Tasks tasks;
        TouchListener touchListener;
        KeyListener keyListener;
        bool listenersPaused = false;
    };
    // Back to front, hidden nodes included.
    void forEachWithBehaviour(const std::function<void(Node&, Behaviour&)>& visit);

    // Children of negative z, the node itself, the other children.
    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(const VisitChild& visitChild, const VisitSelf& visitSelf) const {
        if (hasStillChildren()) return visitSelf();
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) visitChild(**child);
        visitSelf();
        for (; child != children_.end(); ++child) visitChild(**child);
    }
    virtual void draw(Painter&, const Transform& /*toTarget*/) {}
    virtual bool clipsChildren() const { return false; }
    // True where the children never change and the node draws them itself: frames pass them by.
    virtual bool hasStillChildren() const { return false; }

protected:
    void setContentSize(Size size) { contentSize_ = size; }
    Behaviour& behaviour();

private:
    void adopt(std::shared_ptr<Node> child, int z);
    void insert(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeOut(const Node& child);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::unique_ptr<Behaviour> behaviour_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Color color_;
    int tag_ = 0;
    int z_ = 0;
    std::uint32_t arrival_ = 0;   // among its siblings, to order those of equal z
    std::uint32_t arrivals_ = 0;  // of its own children
    bool visible_ = true;
};

}  // namespace tamblo
