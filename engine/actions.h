// The actions that scenes build their timelines from. Durations are in seconds and come first.
// Each step reads its start values when that step begins.
#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace tamblo {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
// One hop of the given height on the way.
Action jumpTo(float seconds, Vec2 position, float height);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
// Takes the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action delay(float seconds);
// Shows each picture in turn on a sprite, and leaves the last one showing.
Action animate(std::vector<std::string> pictures, float secondsPerFrame);

// Steps without duration.
Action show();
Action hide();
Action flipX(bool flipped);
Action removeSelf();
Action call(std::function<void()> callback);

// One after another.
Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

// All at once; it ends with the longest.
Action spawn(std::vector<Action> parts);
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

Action repeat(int times, const Action& round);
Action repeatForever(Action round);

// For actions of one's own. `begin` reads the node's start values and gives the function that shows
// the progress from 0 to 1.
using Progress = std::function<void(float share)>;
Action tween(float seconds, std::function<Progress(Node&)> begin);
// Calls `step` with each frame's length for as long as it answers true.
Action everyFrame(std::function<bool(float seconds)> step);

}  // namespace tamblo
