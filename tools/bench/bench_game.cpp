/*
 * Drives the desktop game by frames and made-up touches, to give the benchmarks their loads: a
 * tour of the screens, a page full of paint, and long random play. Touches go straight to the
 * director's input, and the frames drawn between them let the game act on them. Time here is the
 * game's own, so it passes as fast as frames can be drawn.
 */
#include "tools/bench/bench_game.h"

#include <algorithm>

#include "app/globals.h"
#include "app/navigation.h"
#include "common/activity_scene.h"
#include "tools/bench/bare_window.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

constexpr std::size_t kStamps = 100'000;

// A child's random play is drawn at ten frames a second, so that an hour of it takes minutes.
constexpr double kPlayFrame = 0.1;
constexpr double kSecondsAtAStop = 30;
constexpr int kMovesInADrag = 6;

void touch(TouchPhase phase, Vec2 point) {
    const Finger finger{0, point};
    director().input().dispatchTouches(phase, {&finger, 1});
}

// Still children are counted as a group, without a visit to each. Other nodes add nothing
// themselves, and are only searched further down.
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
        // The screens take no arguments, so each stop sets the globals just before it opens. The
        // index and the function are captured by value, since they must outlast this call.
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
    // Rounds up to whole frames: 0.6 seconds becomes three frames, or 0.75.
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
    // The finger weaves within 200 across and 190 down of the centre, at unlike rates, so that its
    // path keeps changing. If there are still too few stamps after about one move for each that is
    // wanted, the loop gives up instead of running for ever.
    for (float turn = 0; stampsUnder(*director().runningScene()) < kStamps; ++turn) {
        if (turn > kStamps) throw UserError("the colouring book takes no paint");
        touch(TouchPhase::Moved,
              kPageCentre + Vec2{200 * std::sin(turn), 190 * std::sin(0.37f * turn)});
        drawFrame();
    }
    touch(TouchPhase::Ended, kPageCentre);
}

void BenchGame::playAtRandom(double seconds) {
    const std::vector<TourStop> stops = tourStops();
    // From zero, 70 seconds means stops left at about 30, 60 and 70. The last action at a stop may
    // run over, as time is checked only between actions.
    for (const double end = played_ + seconds; played_ < end;) {
        stops[nextStop_++ % stops.size()].open();
        for (const double leave = std::min(end, played_ + kSecondsAtAStop); played_ < leave;)
            actAtRandom();
    }
}

// She stays wherever she is taken, the Back key included, until it is time for the next stop.
void BenchGame::actAtRandom() {
    // Of a hundred rolls, 60 are taps, 30 drags, 7 pauses and 3 the Back key.
    const int roll = below(100);
    const Vec2 from = somewhere();
    if (roll < 60) {
        touch(TouchPhase::Began, from);
        playFrame();
        touch(TouchPhase::Ended, from);
    } else if (roll < 90) {
        const Vec2 to = somewhere();
        touch(TouchPhase::Began, from);
        for (int move = 1; move <= kMovesInADrag; ++move) {
            playFrame();
            touch(TouchPhase::Moved,
                  from + (to - from) * (static_cast<float>(move) / kMovesInADrag));
        }
        playFrame();
        touch(TouchPhase::Ended, to);
    } else if (roll < 97) {
        for (int frame = below(30); frame > 0; --frame) playFrame();
    } else {
        director().input().dispatchKeyRelease(kBackKey);
    }
    // Moves time on even after the Back key or a pause of no frames, without which `playAtRandom`
    // might never reach its end.
    playFrame();
}

Vec2 BenchGame::somewhere() {
    const std::vector<Vec2> pictures = pictureCentres(*director().runningScene());
    // Three times in four a picture is chosen. The check for an empty list also keeps `below` from
    // being asked for a number out of none.
    if (below(4) > 0 && !pictures.empty())
        return pictures[below(static_cast<int>(pictures.size()))];
    const Size window = director().winSize();
    return {static_cast<float>(below(static_cast<int>(window.width))),
            static_cast<float>(below(static_cast<int>(window.height)))};
}

void BenchGame::playFrame() {
    drawFrame(kPlayFrame);
    played_ += kPlayFrame;
}

}  // namespace tamblo
