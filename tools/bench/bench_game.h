// The desktop game on a fresh install, run frame by frame with no pacing.
#pragma once

#include <random>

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
    explicit BenchGame(Size size = DeviceOptions().size)
        : desktop_({.size = size, .data = data_.path()}, SdlGraphics::View::Window) {}

    void drawFrame(double seconds = 1.0 / 60);
    // In long frames, to get past an entrance quickly.
    void skip(double seconds);
    // Taps across each stop, so that sounds are decoded too.
    void tour();
    // A page of the colouring book with 100,000 stamps on it.
    void openPaintedPage();
    // Plays so many seconds of the game's time as a child would, at the stops in turn, and draws
    // every frame. Each call goes on from the stop where the last one left off.
    void playAtRandom(double seconds);

private:
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(luck_); }
    // One tap, drag, pause or press of the Back key.
    void actAtRandom();
    // Mostly a picture, or else anywhere in the window.
    Vec2 somewhere();
    void playFrame();

    TemporaryFolder data_;
    Desktop desktop_;
    std::mt19937 luck_;
    std::size_t nextStop_ = 0;
    double played_ = 0;
};

}  // namespace tamblo
