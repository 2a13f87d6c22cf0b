// What all screens of the game have in common: the way they are built and touched, the mapping from
// the 1136 by 640 design screen to the window, and the controls and effects that they share.
// A scene overrides `setUp` and the handlers it needs, and states only what is its own.
#pragma once

#include "common/background_music.h"
#include "common/drag.h"
#include "common/motions.h"
#include "common/no_repeat_pick.h"
#include "common/numbered.h"
#include "common/praise_cycle.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace tamblo {

inline constexpr Size kDesignSize{1136, 640};
inline constexpr Vec2 kDesignCentre = kDesignSize.centre();

inline constexpr const char* kCheer = "cheer_star.mp3";
inline constexpr const char* kRibbons = "ribbon_fall.plist";

struct BurstStyle {
    int z = 50;
    float scale = 1;
    float lifetime = 3;
};

// Particles at a point of any node, which remove themselves after their lifetime.
void addBurst(Node& parent, Vec2 point, const std::string& file, const BurstStyle& style);

struct PopInStyle {
    float wait = 0.45f;
    bool overshoots = true;
    bool pops = true;  // whether it is heard
};

class ActivityScene : public Layer {
public:
    // A scene holding a fresh, set-up screen of that class, or null if it cannot be set up.
    template <class Screen>
    static std::shared_ptr<Scene> create() {
        auto screen = std::make_shared<Screen>();
        return screen->init() ? std::make_shared<Scene>(std::move(screen)) : nullptr;
    }

    bool init() final;

    const Size winSize = director().winSize();
    const float scaleX = winSize.width / kDesignSize.width;
    const float scaleY = winSize.height / kDesignSize.height;
    const float scaleMin = scaleX < scaleY ? scaleX : scaleY;

    // A design point in the window, scaled along each axis.
    Vec2 inWindow(Vec2 design) const { return {design.x * scaleX, design.y * scaleY}; }
    // A design point in the window, keeping the design's proportions and centred from side to side.
    Vec2 inWindowCentred(Vec2 design) const;

    // Adds a sprite at a design point, at `scale` times scaleMin.
    Sprite* placeSprite(const std::string& picture, Vec2 design, int z = 0, float scale = 1);
    // Adds a sprite at a design point, stretched as the window is.
    Sprite* placeStretched(const std::string& picture, Vec2 design, int z = 0);

    // The Back key works whatever this says.
    void setTouchEnabled(bool enabled) { touchListener().enabled = enabled; }
    virtual void playSound(const std::string& file) { audio().playEffect(file); }
    // Stops all effects, and then plays this one.
    void interruptWith(const std::string& file);
    // A burst in the scene's `burstStyle`, at a point of the window.
    void burstAt(Vec2 point, const std::string& file) { addBurst(*this, point, file, burstStyle); }

    // Steps of a timeline. The burst's point is a design point.
    Action touchOn();
    Action sound(std::string file);
    Action burst(Vec2 design, std::string file);

protected:
    // Builds the screen, background first, and makes its opening calls to the host and the music.
    virtual void setUp() = 0;

    // Only the first touch of an event counts, but for the finger that holds a picture of the drag
    // named by `carryWith`. The layer's coordinates are the window's.
    virtual void onTouchesBegan(const Touch&) { handleTap(); }
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    // When the platform gives a finger up, as the game goes to the background.
    virtual void onTouchesCancelled(const Touch&) {}
    // The hit tests of a tap, against `touchPoint`.
    virtual void handleTap() {}
    virtual void onBackKey() {}

    // Whether `touchPoint` lies in the node's box, wherever in the tree it hangs, hidden or not.
    bool isTouched(const Node* node) const { return node->boxContains(touchPoint); }
    // The moves, the end and the cancelling of the finger that holds a picture of this drag reach
    // the handlers, wherever that finger stands among the touches of an event.
    void carryWith(const PictureDrag& drag) { carried = &drag; }

    Sprite* addBackground(const std::string& picture, int z = 0) {
        return placeStretched(picture, kDesignCentre, z);
    }
    // The band that lies under the host's header banner.
    Sprite* addBannerStrip(const std::string& picture, int z = 1000) {
        return placeStretched(picture, {568, 595}, z);
    }
    Sprite* addBackButton(Vec2 design = {55, 580}, int z = 100);
    bool isBackButtonTouched() const { return backButton && isTouched(backButton); }
    // The usual back button: if it is touched, plays its sound, calls `leave` and answers true.
    bool leaveByBackButton(const std::function<void()>& leave);

    // The entrance of a round's pictures. Touch is off until the last of them has settled.
    void popIn(const std::vector<Node*>& pictures, const PopInStyle& style = {});
    // A cheer and two falls of ribbons, then the next round. Touch is left as it is.
    void celebrateWithRibbons(std::function<void()> nextRound);
    // "Done", then a cheer and two falls of ribbons, then `tail`.
    void celebrateDone(const Action& tail = delay(0));

    // Where the last touch began, and the finger that began it.
    Vec2 touchPoint;
    int touchFinger = 0;
    Sprite* backButton = nullptr;
    BurstStyle burstStyle{.scale = scaleMin};

private:
    void onTouches(TouchPhase phase, std::span<const Touch> touches);
    const Touch& touchThatCounts(std::span<const Touch> touches) const;

    const PictureDrag* carried = nullptr;
};

}  // namespace tamblo
