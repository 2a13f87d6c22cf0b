// What the two balloon games share. Balloons, numbered from 1, come down into a few slots, each
// with a sign riding on it, and pop only in order; a pop sends the slot's next balloon down.
#pragma once

#include <span>

#include "activities/balloons/idle_motion.h"
#include "common/activity_scene.h"

namespace tamblo {

class BalloonGame : public ActivityScene {
protected:
    static constexpr float kBalloonScale = 0.66f;

    // In design units. The balloons of a slot wait above the screen, at `startX`.
    struct Slot {
        float startX;
        Vec2 landing;
    };

    struct Look {
        int colour;  // 1 to 9
        std::string sign;
        float signScale = kBalloonScale;
    };

    BalloonGame();

    // The layout of this visit, from 0 up. The setting moves on, so the next visit looks different.
    static std::size_t takeLayout(const std::string& key, std::size_t layoutCount);
    // Deals the balloons out to the slots in turn, and sends the first of each slot down.
    void addBalloons(int count, std::span<const Slot> slots);
    Sprite& signOf(int number) { return *balloon(number).sign; }

    virtual Look lookOf(int number) const = 0;
    virtual float waitBeforeDescent(int number) const = 0;
    virtual Spin spinOf(int number) const { return usualSpinOf(number); }
    // Adds the balloon that has just popped to the child's tally.
    virtual void showPopped(int number) = 0;
    // The steps that follow the bang and speak the balloon's number or letter.
    virtual Action sayName(int number) = 0;
    virtual void afterLastBalloon() = 0;
    virtual void onBackButton() = 0;

private:
    // The sign is no child of the body, so that it stays upright while the body turns.
    struct Balloon {
        Sprite* body;
        Sprite* sign;
        Vec2 landing;
    };

    void handleTap() final;
    void descend(int number);
    void startHovering(int number);
    void pop(int number);
    void showPop();
    void playBang() { playSound("bomb.mp3"); }

    Balloon& balloon(int number) { return balloons[static_cast<std::size_t>(number - 1)]; }
    int balloonCount() const { return static_cast<int>(balloons.size()); }

    std::vector<Balloon> balloons;
    // Balloons pop in order, so those up to this number are gone, and the next is the one to pop.
    int poppedCount = 0;
    int slotCount = 0;
    Vec2 lastPopPoint;
};

}  // namespace tamblo
