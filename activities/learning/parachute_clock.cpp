/*
 * Shows the time left on a label, takes off one second at a time and, at zero, stops itself before
 * it calls back.
 */
#include "activities/learning/parachute_clock.h"

#include "common/numbered.h"

namespace tamblo {
namespace {

constexpr const char* kTick = "tick";

// The zero before the minutes is fixed, so 65 gives "01:05" and a total has to stay under 600.
std::string asMinutesAndSeconds(int total) {
    const int seconds = total % 60;
    return numbered(seconds < 10 ? "0%d:0%d" : "0%d:%d", total / 60, seconds);
}

}  // namespace

// The label's first text reads clockTotal, which is declared before clockLabel and so already
// holds 120.
ParachuteClock::ParachuteClock(std::function<void()> onTimeOut)
    : Sprite("Timer.png"),
      timeOutCallback(std::move(onTimeOut)),
      clockLabel(addChild(Label::create(asMinutesAndSeconds(clockTotal), {"ARLRDBD_0.TTF", 30}),
                          Vec2{93, 31})) {
    schedule(kTick, 1, [this] { countDown(); });
}

void ParachuteClock::stop() { unschedule(kTick); }

void ParachuteClock::countDown() {
    clockLabel->setText(asMinutesAndSeconds(--clockTotal));
    if (clockTotal > 0) return;
    stop();
    timeOutCallback();
}

}  // namespace tamblo
