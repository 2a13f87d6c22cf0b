// Touches and keys, on their way from the platform to the listeners of a scene's nodes.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace tamblo {

class Node;

inline constexpr int kBackKey = 6;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A finger as the platform reports it, in window pixels from the bottom left.
struct Finger {
    int id = 0;
    Vec2 location;
};

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
};

// Hears all touches of an event together; there is always at least one. Every listener of the scene
// hears every event, front to back.
struct TouchListener {
    std::function<void(TouchPhase, std::span<const Touch>)> onTouches;
    bool enabled = true;
};

using KeyListener = std::function<void(int releasedKey)>;

class Input {
public:
    void dispatchTouches(TouchPhase phase, std::span<const Finger> fingers);
    void dispatchKeyRelease(int key);
    // For when the platform can no longer tell what the fingers do.
    void cancelAllTouches();

private:
    std::vector<Touch> track(TouchPhase phase, std::span<const Finger> fingers);

    std::map<int, Vec2> fingersDown_;
};

}  // namespace tamblo
