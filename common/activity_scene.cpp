/*
 * Routes touches and the Back key to a scene's handlers, maps design points to the window, and
 * builds the timed entrances and celebrations. Each touch event is cut down to one touch, and
 * where a touch begins is kept for later hit tests. The timed effects are action sequences run on
 * the scene or its pictures, so the calls return at once and the rest plays out over later frames.
 */
#include "common/activity_scene.h"

#include <algorithm>

#include "engine/particle_system.h"

namespace tamblo {

void addBurst(Node& parent, Vec2 point, const std::string& file, const BurstStyle& style) {
    Node* particles = parent.addChild(ParticleSystem::create(file), point, style.z);
    particles->setScale(style.scale);
    particles->runAction(sequence(delay(style.lifetime), removeSelf()));
}

bool ActivityScene::init() {
    if (!Layer::init()) return false;
    touchListener().onTouches = [this](TouchPhase phase, std::span<const Touch> touches) {
        onTouches(phase, touches);
    };
    setKeyListener([this](int key) {
        if (key == kBackKey) onBackKey();
    });
    // Comes last, so that the listeners are in place and a screen may already switch touch off
    // while it builds itself, as popIn does.
    setUp();
    return true;
}

void ActivityScene::onTouches(TouchPhase phase, std::span<const Touch> touches) {
    const Touch& touch = touchThatCounts(touches);
    switch (phase) {
        case TouchPhase::Began:
            // Only a beginning touch sets touchPoint, so during a move or an end isTouched still
            // tests where the latest touch began.
            touchPoint = touch.location;
            touchFinger = touch.id;
            return onTouchesBegan(touch);
        case TouchPhase::Moved: return onTouchesMoved(touch);
        case TouchPhase::Ended: return onTouchesEnded(touch);
        case TouchPhase::Cancelled: return onTouchesCancelled(touch);
    }
}

const Touch& ActivityScene::touchThatCounts(std::span<const Touch> touches) const {
    if (carried) {
        const auto held = std::ranges::find_if(
            touches, [this](const Touch& touch) { return carried->isHeldBy(touch); });
        if (held != touches.end()) return *held;
    }
    return touches.front();
}

Vec2 ActivityScene::inWindowCentred(Vec2 design) const {
    // In a window of 2272 by 640, scaleX is 2 and scaleMin 1, so x = 100 becomes 100 + 1 * 568 =
    // 668, with equal margins at the sides. Where scaleX is the smaller scale, the offset is 0.
    return design * scaleMin + Vec2{(scaleX - scaleMin) * kDesignCentre.x, 0};
}

Sprite* ActivityScene::placeSprite(const std::string& picture, Vec2 design, int z, float scale) {
    Sprite* sprite = addSprite(picture, inWindow(design), z);
    sprite->setScale(scale * scaleMin);
    return sprite;
}

Sprite* ActivityScene::placeStretched(const std::string& picture, Vec2 design, int z) {
    Sprite* sprite = addSprite(picture, inWindow(design), z);
    sprite->setScale(scaleX, scaleY);
    return sprite;
}

void ActivityScene::interruptWith(const std::string& file) {
    audio().stopAllEffects();
    playSound(file);
}

Action ActivityScene::touchOn() {
    return call([this] { setTouchEnabled(true); });
}

Action ActivityScene::sound(std::string file) {
    return call([this, file = std::move(file)] { playSound(file); });
}

Action ActivityScene::burst(Vec2 design, std::string file) {
    return call([this, design, file = std::move(file)] { burstAt(inWindow(design), file); });
}

Sprite* ActivityScene::addBackButton(Vec2 design, int z) {
    backButton = placeSprite("Level_Screennext_button.png", design, z);
    return backButton;
}

bool ActivityScene::leaveByBackButton(const std::function<void()>& leave) {
    if (!isBackButtonTouched()) return false;
    playSound("next.mp3");
    leave();
    return true;
}

void ActivityScene::popIn(const std::vector<Node*>& pictures, const PopInStyle& style) {
    constexpr float kStepSeconds = 0.25f;
    // Touch comes back only at the end of the last picture's sequence, so the list must not be
    // empty. By default that takes 0.45 + 0.25 + 0.25 = 0.95 seconds. Each picture ends at scale
    // 1, whatever its scale was before.
    setTouchEnabled(false);
    for (Node* picture : pictures) {
        const bool isLast = picture == pictures.back();
        std::vector<Action> steps{delay(style.wait)};
        if (style.overshoots) steps.push_back(scaleTo(kStepSeconds, 1.1f));
        if (isLast && style.pops) steps.push_back(sound("pop_up_open.mp3"));
        steps.push_back(scaleTo(kStepSeconds, 1));
        if (isLast) steps.push_back(touchOn());

        picture->setVisible(true);
        picture->setScale(0);
        picture->runAction(sequence(steps));
    }
}

void ActivityScene::celebrateWithRibbons(std::function<void()> nextRound) {
    // The two delays put the next round 3.95 seconds after this call.
    runAction(sequence(delay(0.45f), burst({318, 620}, kRibbons), sound(kCheer),
                       burst({818, 620}, kRibbons), delay(3.5f), call(std::move(nextRound))));
}

void ActivityScene::celebrateDone(const Action& tail) {
    playSound("done.mp3");
    runAction(sequence(delay(0.55f), sound(kCheer), burst({268, 620}, kRibbons),
                       burst({868, 620}, kRibbons), tail));
}

}  // namespace tamblo
