// The hub: the first screen, a scrolling list of the twelve activities' icons.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class ScrollView;

class LevelScreenScrollView final : public ActivityScene {
public:
    // The launch clears this setting, so the list introduces itself once in each run.
    static constexpr const char* kShownSinceLaunchKey = "Load_Fenwibble_SC";

    static std::shared_ptr<Scene> createScene() { return create<LevelScreenScrollView>(); }

private:
    void setUp() override;
    void addIcons(ScrollView& list);
    void openIcon(int icon);
};

}  // namespace tamblo
