#include "engine/scroll_view.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/director.h"

namespace tamblo {
namespace {

// A small child's tap wobbles by about this much.
constexpr float kWobble = 16;
// Past an end, the content follows only this share of the finger's way.
constexpr float kGiveAtEnds = 0.35f;
constexpr float kSpringBackSeconds = 0.3f;
// A flick's speed is measured over its last moments.
constexpr double kFlickSeconds = 0.1;
constexpr float kFastestFlick = 4000;
constexpr float kGlideSeconds = 0.9f;
// Slowing down follows a power curve, which sets out at this many times its mean speed.
constexpr float kSlowingPower = 3;

}  // namespace

ScrollView::ScrollView(Axis axis, Size viewSize, Size innerSize)
    : axis_(axis),
      overhang_{std::max(0.0f, innerSize.width - viewSize.width),
                std::max(0.0f, innerSize.height - viewSize.height)},
      inner_(addChild(std::make_shared<Node>())) {
    setContentSize(viewSize);
    jumpTo(Edge::Start);
    touchListener().onTouches = [this](TouchPhase phase, std::span<const Touch> touches) {
        for (const Touch& touch : touches) follow(phase, touch);
    };
}

void ScrollView::setInnerPosition(Vec2 position) {
    inner_->stopAllActions();
    inner_->setPosition(withinEnds(position));
}

void ScrollView::follow(TouchPhase phase, const Touch& touch) {
    const Vec2 point = toNodeSpace(touch.location);
    if (phase == TouchPhase::Began) {
        // The newest finger takes over, so a resting hand does not block the list.
        if (!showsAt(touch.location)) return;
        inner_->stopAllActions();
        grip_ = Grip{touch.id, point, inner_->position()};
        return;
    }
    if (!grip_ || grip_->finger != touch.id) return;

    if (phase == TouchPhase::Moved) {
        drag(point);
    } else {
        release(phase == TouchPhase::Ended ? flickVelocity() : Vec2{});
    }
}

void ScrollView::drag(Vec2 point) {
    Vec2 way = point - grip_->startPoint;
    (axis_ == Axis::Horizontal ? way.y : way.x) = 0;
    if (way.length() > kWobble) grip_->dragging = true;
    if (!grip_->dragging) return;

    const Vec2 wanted = grip_->startPosition + way;
    inner_->stopAllActions();
    inner_->setPosition(lerp(withinEnds(wanted), wanted, bounces_ ? kGiveAtEnds : 0));
    grip_->recent.push_back({director().time(), wanted});
}

Vec2 ScrollView::flickVelocity() {
    const double now = director().time();
    std::deque<Sample>& recent = grip_->recent;
    std::erase_if(recent,
                  [now](const Sample& sample) { return now - sample.time > kFlickSeconds; });
    if (recent.size() < 2 || recent.front().time == now) return {};

    const Vec2 velocity = (recent.back().position - recent.front().position) *
                          static_cast<float>(1 / (now - recent.front().time));
    return velocity * (kFastestFlick / std::max(velocity.length(), kFastestFlick));
}

void ScrollView::release(Vec2 velocity) {
    grip_.reset();
    const Vec2 position = inner_->position();
    if (position != withinEnds(position))
        return glideTo(withinEnds(position), kSpringBackSeconds, Pace::SlowingDown);
    if (velocity == Vec2{}) return;

    // Near an end the glide is shorter, so that it still sets out at the finger's speed.
    const Vec2 target = withinEnds(position + velocity * (kGlideSeconds / kSlowingPower));
    glideTo(target, kSlowingPower * (target - position).length() / velocity.length(),
            Pace::SlowingDown);
}

void ScrollView::glideTo(Vec2 target, float seconds, Pace pace) {
    inner_->stopAllActions();
    inner_->runAction(tween(seconds, [target, pace](Node& inner) {
        return [&inner, from = inner.position(), target, pace](float share) {
            if (pace == Pace::SlowingDown) share = 1 - std::pow(1 - share, kSlowingPower);
            inner.setPosition(lerp(from, target, share));
        };
    }));
}

Vec2 ScrollView::positionOf(Edge edge) const {
    if (edge == Edge::Start) return {0, -overhang_.y};
    return axis_ == Axis::Horizontal ? Vec2{-overhang_.x, -overhang_.y} : Vec2{};
}

Vec2 ScrollView::withinEnds(Vec2 position) const {
    return {std::clamp(position.x, -overhang_.x, 0.0f), std::clamp(position.y, -overhang_.y, 0.0f)};
}

}  // namespace tamblo
