// The game as a platform sees it. The newest Application is the one that the platform drives.
#pragma once

#include "engine/graphics.h"

namespace tamblo {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null until the library has been loaded.
    static Application* instance();

    // Called before the launch; it sets `contextAttributes`.
    virtual void ConfigureGLContext() = 0;
    virtual bool OnLaunch() = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;

protected:
    // Opens the window with the context attributes, unless the platform has opened one already.
    bool ensureView(const std::string& title) const;

    GLContextAttributes contextAttributes;
};

}  // namespace tamblo
