// The setting of the two animal games: a board in the jungle, watched by a giraffe and a parrot.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

// Adds all of it, background first, and gives the board.
Sprite* addJungle(ActivityScene& scene);

}  // namespace tamblo
