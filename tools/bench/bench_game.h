// The desktop game on a fresh install, run frame by frame with no pacing.
#pragma once

#include "platform/desktop.h"
#include "platform/temporary_folder.h"
#include "tools/bench/bare_window.h"

namespace tamblo {

inline constexpr const char* kFloorPicture = "Level_Screen_Background.png";

class BenchGame {
public:
    void drawFrame(double seconds = 1.0 / 60) {
        desktop_.runFrame(seconds);
        finishDrawing();
    }

    // In long frames, to get past an entrance quickly.
    void skip(double seconds) {
        for (; seconds > 0; seconds -= 0.25) drawFrame(0.25);
    }

    static void touch(TouchPhase phase, Vec2 point) {
        const Finger finger{0, point};
        director().input().dispatchTouches(phase, {&finger, 1});
    }

private:
    TemporaryFolder data_;
    Desktop desktop_{{.data = data_.path()}, SdlGraphics::View::Window};
};

}  // namespace tamblo
