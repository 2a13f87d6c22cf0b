// The menu of the world around me: eight pictures, each of which opens an activity.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class Level_Screen_around_me final : public ActivityScene {
private:
    struct Choice {
        Sprite* button;
        void (*open)();
    };

    void setUp() override;
    void handleTap() override;
    void onBackKey() override;

    std::vector<Choice> choices;
};

}  // namespace tamblo
