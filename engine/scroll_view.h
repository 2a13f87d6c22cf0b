// A window onto larger content that a finger slides along one axis. It stands on its lower left
// corner. The content is never smaller than the view and starts at its top left.
#pragma once

#include <deque>
#include <optional>

#include "engine/node.h"

namespace tamblo {

class ScrollView : public Node {
public:
    enum class Axis { Horizontal, Vertical };
    // The start is the left or the top of the content, the end its right or bottom.
    enum class Edge { Start, End };
    enum class Pace { Even, SlowingDown };

    ScrollView(Axis axis, Size viewSize, Size innerSize);
    static std::shared_ptr<ScrollView> create(Axis axis, Size viewSize, Size innerSize) {
        return std::make_shared<ScrollView>(axis, viewSize, innerSize);
    }

    // The parent of whatever scrolls.
    Node& inner() const { return *inner_; }
    // Puts the content's lower left corner there, kept within its ends.
    void setInnerPosition(Vec2 position);
    // Lets a finger pull the content past its ends, from where it springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }

    void jumpTo(Edge edge) { setInnerPosition(positionOf(edge)); }
    void scrollTo(Edge edge, float seconds, Pace pace) { glideTo(positionOf(edge), seconds, pace); }

    // True once a finger has moved too far for its touch to be a tap.
    bool isDragging() const { return grip_ && grip_->dragging; }
    bool clipsChildren() const override { return true; }

private:
    struct Sample {
        double time;
        Vec2 position;
    };
    struct Grip {
        int finger;
        Vec2 startPoint;
        Vec2 startPosition;
        bool dragging = false;
        std::deque<Sample> recent = {};
    };

    void follow(TouchPhase phase, const Touch& touch);
    void drag(Vec2 point);
    void release(Vec2 velocity);
    Vec2 flickVelocity();
    void glideTo(Vec2 target, float seconds, Pace pace);
    Vec2 positionOf(Edge edge) const;
    Vec2 withinEnds(Vec2 position) const;

    Axis axis_;
    Vec2 overhang_;  // how much larger the content is than the view
    Node* inner_;
    bool bounces_ = false;
    std::optional<Grip> grip_;
};

}  // namespace tamblo
