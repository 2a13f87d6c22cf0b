// The desktop game on a fresh install, run frame by frame with no pacing.
#pragma once

#include "platform/desktop.h"
#include "platform/temporary_folder.h"

namespace tamblo {

inline constexpr const char* kFloorPicture = "Level_Screen_Background.png";

struct TourStop {
    std::string name;
    std::function<void()> open;
};

// Every screen, and the instrument player once for each instrument.
std::vector<TourStop> tourStops();

class BenchGame {
public:
    void drawFrame(double seconds = 1.0 / 60);
    // In long frames, to get past an entrance quickly.
    void skip(double seconds);
    // Taps across each stop, so that sounds are decoded too.
    void tour();
    // A page of the colouring book with 100,000 stamps on it.
    void openPaintedPage();

private:
    TemporaryFolder data_;
    Desktop desktop_{{.data = data_.path()}, SdlGraphics::View::Window};
};

}  // namespace tamblo
