/*
 * Runs the life of each balloon: addBalloons creates them all above the screen, descend brings one
 * down, startHovering keeps it moving, and pop ends it and sends down its successor. Subclasses
 * supply looks, waits and sounds through the virtual methods. A tap is judged by poppedCount
 * alone, which pop raises by one each time. addBalloons has to come first, as it sets slotCount,
 * which pop uses to find the successor.
 */
#include "activities/balloons/balloon_game.h"

#include <utility>

#include "app/globals.h"

namespace tamblo {
namespace {

constexpr float kStartY = 750;
constexpr float kBounce = 20;

}  // namespace

BalloonGame::BalloonGame() { burstStyle.scale = 0.7f * scaleMin; }

std::size_t BalloonGame::takeLayout(const std::string& key, std::size_t layoutCount) {
    const int stored = settings().getInteger(key);
    // A stored value out of range counts as layout 0. With 7 layouts, a stored 6 returns 6 and
    // writes back 0.
    const bool isKnown = stored >= 0 && std::cmp_less(stored, layoutCount);
    const std::size_t layout = isKnown ? static_cast<std::size_t>(stored) : 0;
    settings().setInteger(key, static_cast<int>((layout + 1) % layoutCount));
    return layout;
}

void BalloonGame::addBalloons(int count, std::span<const Slot> slots) {
    // This is the divisor of the dealing below, so the slots must not be empty, and count must be
    // at least their number.
    slotCount = static_cast<int>(slots.size());
    for (int number = 1; number <= count; ++number) {
        const Slot& slot = slots[static_cast<std::size_t>((number - 1) % slotCount)];
        const Vec2 start{slot.startX, kStartY};
        const Look look = lookOf(number);
        balloons.push_back({
            .body = placeSprite(numbered("Balloon_%d.png", look.colour), start, 0, kBalloonScale),
            .sign = placeSprite(look.sign, start, 0, look.signScale),
            .landing = inWindow(slot.landing),
        });
    }
    for (int number = 1; number <= slotCount; ++number) descend(number);
}

void BalloonGame::descend(int number) {
    const auto& [body, sign, landing] = balloon(number);
    const Action descent =
        sequence(delay(waitBeforeDescent(number)), moveTo(2, landing),
                 moveTo(0.3f, landing + Vec2{0, kBounce * scaleY}), moveTo(2, landing));
    // Only the body's sequence carries the call, so hovering starts once for the pair.
    body->runAction(sequence(descent, call([this, number] { startHovering(number); })));
    sign->runAction(descent);
}

void BalloonGame::startHovering(int number) {
    const auto& [body, sign, landing] = balloon(number);
    const Action hover = hovering(number, landing, {scaleX, scaleY});
    body->runAction(hover);
    sign->runAction(hover);
    body->runAction(spinning(spinOf(number)));
}

void BalloonGame::handleTap() {
    if (isBackButtonTouched()) return onBackButton();

    // The first balloon still there is the right one, and it wins where balloons overlap.
    for (int number = poppedCount + 1; number <= balloonCount(); ++number) {
        if (isTouched(balloon(number).body))
            return number == poppedCount + 1 ? pop(number) : playSound("C_sound1.mp3");
    }
}

void BalloonGame::pop(int number) {
    poppedCount = number;
    const Balloon& popped = balloon(number);
    // First, so that no descent or idle motion can move the sign that is now shown as popped.
    popped.sign->stopAllActions();
    // This also drops a pending startHovering if the balloon is popped while still coming down.
    popped.body->stopAllActions();
    lastPopPoint = popped.body->position();
    Level_Index = number;
    showPop();

    Action sounds = sequence(delay(0), call([this] { playBang(); }), sayName(number));
    if (number == balloonCount())
        sounds = sequence(sounds, delay(1), call([this] { afterLastBalloon(); }));
    runAction(sounds);
    playSound("button_general.mp3");

    popped.body->setVisible(false);
    // With five slots, popping 3 sends down 8, since both have slot index 2.
    if (number + slotCount <= balloonCount()) descend(number + slotCount);
}

void BalloonGame::showPop() {
    burstAt(lastPopPoint, "Balloon1.plist");
    showPopped(Level_Index);
}

}  // namespace tamblo
