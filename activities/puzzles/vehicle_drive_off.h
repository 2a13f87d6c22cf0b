// How each finished vehicle leaves the garage: it sinks with the lift, starts its engine and drives
// off to the right with its wheels turning and its arms swinging.
#pragma once

#include <span>

#include "common/activity_scene.h"

namespace tamblo {

inline constexpr float kSinkSeconds = 0.6f;

// `parts` are the placed parts, children of the silhouette, in the order of their numbers.
// `whenGone` runs once the vehicle is out of sight.
void driveOff(ActivityScene& scene, int vehicleNumber, Sprite& silhouette,
              std::span<Sprite* const> parts, const Action& whenGone);

}  // namespace tamblo
