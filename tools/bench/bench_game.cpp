#include "tools/bench/bench_game.h"

#include "app/globals.h"
#include "app/navigation.h"
#include "common/activity_scene.h"
#include "tools/bench/bare_window.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

constexpr std::size_t kStamps = 100'000;

void touch(TouchPhase phase, Vec2 point) {
    const Finger finger{0, point};
    director().input().dispatchTouches(phase, {&finger, 1});
}

std::size_t stampsUnder(const Node& node) {
    if (node.hasStillChildren()) return node.children().size();
    std::size_t count = 0;
    for (const auto& child : node.children()) count += stampsUnder(*child);
    return count;
}

}  // namespace

std::vector<TourStop> tourStops() {
    std::vector<TourStop> stops;
    const auto add = [&](const std::string& name, int index, void (*open)()) {
        stops.push_back({name, [=] {
                             Level_Index = Music_Index = index;
                             open();
                         }});
    };
    for (const auto& [name, open] : allScreens()) {
        if (open != SceneManager::OnMusic_Intrument) add(std::string(name), 1, open);
    }
    for (const int instrument : kInstruments)
        add(numbered("Music_Intrument %d", instrument), instrument,
            SceneManager::OnMusic_Intrument);
    return stops;
}

void BenchGame::drawFrame(double seconds) {
    desktop_.runFrame(seconds);
    finishDrawing();
}

void BenchGame::skip(double seconds) {
    for (; seconds > 0; seconds -= 0.25) drawFrame(0.25);
}

void BenchGame::tour() {
    for (const TourStop& stop : tourStops()) {
        stop.open();
        skip(4);
        for (float x = 200; x < 1000; x += 100) {
            touch(TouchPhase::Began, {x, 250});
            touch(TouchPhase::Ended, {x, 250});
            skip(0.5);
        }
    }
}

void BenchGame::openPaintedPage() {
    constexpr Vec2 kPageCentre{690, 285};
    Color_Index = 1;
    SceneManager::OnPlayArea_Fruit();
    drawFrame();
    touch(TouchPhase::Began, kPageCentre);
    for (float turn = 0; stampsUnder(*director().runningScene()) < kStamps; ++turn) {
        if (turn > kStamps) throw UserError("the colouring book takes no paint");
        touch(TouchPhase::Moved,
              kPageCentre + Vec2{200 * std::sin(turn), 190 * std::sin(0.37f * turn)});
        drawFrame();
    }
    touch(TouchPhase::Ended, kPageCentre);
}

}  // namespace tamblo
