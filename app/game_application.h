// The game's answers to the platform: its launch, and its going to the background and back.
#pragma once

#include "engine/application.h"

namespace tamblo {

class GameApplication final : public Application {
public:
    void ConfigureGLContext() override;
    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;
};

}  // namespace tamblo
