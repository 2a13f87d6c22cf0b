/*
 * Gives each reported finger the place it was at before, then hands touches and released keys to
 * the listeners of the running scene. dispatchTouches lets track update fingersDown_ first and
 * stops if no known finger is left. Touches and keys then share tellListeners, which decides who
 * hears an event and in what order.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/director.h"

namespace tamblo {
namespace {

void tellListeners(const std::function<void(const Node::Behaviour&)>& tell) {
    if (!director().acceptsInput()) return;
    // The listeners are gathered before the first is told, since a callback may add or remove
    // nodes and so change the tree during the walk.
    std::vector<std::pair<Node*, Node::Behaviour*>> listeners;
    director().runningScene()->forEachWithBehaviour(
        [&](Node& node, Node::Behaviour& behaviour) { listeners.emplace_back(&node, &behaviour); });
    std::ranges::reverse(listeners);

    for (const auto& [node, behaviour] : listeners) {
        // One listener may have left the scene, or removed or paused the next.
        if (director().acceptsInput() && node->isInRunningScene() && !behaviour->listenersPaused) {
            tell(*behaviour);
        }
    }
}

}  // namespace

void Input::dispatchTouches(TouchPhase phase, std::span<const Finger> fingers) {
    const std::vector<Touch> touches = track(phase, fingers);
    if (touches.empty()) return;
    tellListeners([&](const Node::Behaviour& behaviour) {
        const TouchListener& listener = behaviour.touchListener;
        if (listener.enabled && listener.onTouches) listener.onTouches(phase, touches);
    });
}

void Input::dispatchKeyRelease(int key) {
    tellListeners([&](const Node::Behaviour& behaviour) {
        if (behaviour.keyListener) behaviour.keyListener(key);
    });
}

void Input::cancelAllTouches() {
    // Copied out first, because track erases from fingersDown_ as it goes through the cancelled
    // fingers.
    std::vector<Finger> fingers;
    for (const auto& [id, location] : fingersDown_) fingers.push_back({id, location});
    dispatchTouches(TouchPhase::Cancelled, fingers);
}

// Fingers are followed even while nobody listens, so a later move knows where it comes from.
std::vector<Touch> Input::track(TouchPhase phase, std::span<const Finger> fingers) {
    std::vector<Touch> touches;
    for (const Finger& finger : fingers) {
        if (phase == TouchPhase::Began) fingersDown_[finger.id] = finger.location;
        const auto known = fingersDown_.find(finger.id);
        // A finger that never began, or was cancelled meanwhile, is dropped here.
        if (known == fingersDown_.end()) continue;
        touches.push_back({finger.id, finger.location, known->second});
        // Overwritten only after the touch has taken the old value: a finger moving from (10, 10)
        // to (15, 10) reports (10, 10) as previous.
        known->second = finger.location;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingersDown_.erase(known);
    }
    return touches;
}

}  // namespace tamblo
