// The board that ends a parachute game, won or out of time. It dims the screen behind it, and its
// buttons lead home or to a new game.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class ParachutePopup final : public Node {
public:
    enum class Ending { TimeOut, LevelComplete };

    // The scene gives it its measures and plays its sounds; it is to be added at the scene's
    // origin.
    ParachutePopup(ActivityScene& owner, Ending ending);

private:
    // Each fills the board for its ending and makes it grow into view.
    void showTimeOut();
    void showLevelComplete();
    void addStars();

    ActivityScene& scene;
    Sprite* board;
};

}  // namespace tamblo
