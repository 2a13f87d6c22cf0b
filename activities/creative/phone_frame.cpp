/*
 * Builds the toy phone as one sprite that carries the display, the keys and the call and hang-up
 * buttons, and works whatever is the same in both scenes. setUp makes the phone first, then lets
 * the scene add its own things through setUpPhone, and lays out the settings last. A scene looks
 * up its own keys with touchedKey and hands other touches to pressFrameButton. The ring's state
 * lives in isRinging: ring sets it, hangUp clears it, and stopRingBeforeLeaving reads it.
 */
#include "activities/creative/phone_frame.h"

#include "app/globals.h"
#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr const char* kRingTones[] = {"Phone Ringing.mp3", "Sfx_Ring 2.mp3", "phone.mp3",
                                      "Sfx_Ring 3.mp3"};
constexpr const char* kSettingsClick = "PlayButton.mp3";

// The y axis points up, so the first row, at 265, is the top one; slot 4 is the middle key, at
// {335, 180}.
constexpr Vec2 kKeySlots[kPhoneKeys] = {
    {215, 265}, {335, 265}, {455, 265},  //
    {215, 180}, {335, 180}, {460, 180},  //
    {215, 95},  {335, 95},  {455, 95},
};
constexpr Vec2 kFanOutStep{0, -85};
// On the usual tablets the phone grows to the window's height.
constexpr float kTabletScale = 1.33f;

// Only these exact heights count: a window 1024 high keeps the phone at scale 1.
bool isTablet(Size window) { return window.height == 768 || window.height == 1536; }

}  // namespace

// Effects sent straight to audio(), such as the ring, do not pass this check.
void PhoneFrame::playSound(const std::string& file) {
    if (IsSoundOn == 1) ActivityScene::playSound(file);
}

void PhoneFrame::setUp() {
    addBackground("Latest_bg_Iphone_6.png");
    // Must come before setUpPhone, because addKey and showOnDisplay use phoneSprite and
    // displayItem.
    addPhone();
    setUpPhone();
    fanOut.emplace(*this, frameStyle.fanOutBase, kFanOutStep);
    InterfaceJNI::BannerHide();
}

void PhoneFrame::addPhone() {
    phoneSprite =
        placeSprite("latest_phone_6.png", kDesignCentre, 0, isTablet(winSize) ? kTabletScale : 1);
    addToPhone("display.png", {330, 465}, 0.95f);
    callButton = addToPhone("call.png", {101, 176}, 1.15f);
    hangUpButton = addToPhone("callend.png", {579, 176}, 1.15f);
    // The camel stays when another activity has left a Level_Index that is no category.
    displayItem = addToPhone("Camel.png", {283, 482}, 1);
}

Sprite* PhoneFrame::addToPhone(const std::string& picture, Vec2 position, float scale) {
    Sprite* sprite = phoneSprite->addSprite(picture, position);
    sprite->setScale(scale);
    return sprite;
}

Sprite* PhoneFrame::addKey(const std::string& picture, std::size_t slot) {
    return phoneSprite->addSprite(picture, kKeySlots[slot]);
}

void PhoneFrame::showOnDisplay(const std::string& picture, Vec2 position, float scale) {
    displayItem->setPicture(picture);
    displayItem->setPosition(position);
    displayItem->setScale(scale);
}

// Where two keys lie under the touch, the lower number wins.
std::optional<int> PhoneFrame::touchedKey(const Keys& keys) const {
    for (int key = 1; key <= kPhoneKeys; ++key) {
        if (isTouched(keys[key - 1])) return key;
    }
    return std::nullopt;
}

// While the phone rings, a touch on the call button falls through to the later tests, so the ring
// is not started twice.
bool PhoneFrame::pressFrameButton() {
    if (isTouched(callButton) && !isRinging) {
        ring();
    } else if (isTouched(hangUpButton)) {
        hangUp();
    } else if (const auto item = fanOut->itemAt(touchPoint, frameStyle.fanOutOrder)) {
        pressSetting(*item);
    } else {
        return false;
    }
    return true;
}

void PhoneFrame::ring() {
    displayItem->stopAllActions();
    // Has to precede the ring tone, which it would otherwise silence too.
    audio().stopAllEffects();
    isRinging = true;
    audio().pauseMusic();
    audio().playEffect(kRingTones[ringToneIndex], Play::Looped);
    // The next ring uses the next tone: 0, 1, 2, 3, then (3 + 1) % 4 = 0 again.
    ringToneIndex = (ringToneIndex + 1) % std::size(kRingTones);
    callButton->runAction(
        repeatForever(sequence(rotateTo(0.2f, 10), rotateTo(0.2f, -10), rotateTo(0.2f, 10))));
}

// Also works when nothing rings, and then still pauses the music unless the scene's style resumes
// it.
void PhoneFrame::hangUp() {
    isRinging = false;
    audio().stopAllEffects();
    callButton->stopAllActions();
    // Stopping the shake leaves the button at whatever tilt it had reached.
    callButton->setRotation(0);
    audio().pauseMusic();
    if (frameStyle.hangUpResumesMusic && isMusicWanted()) audio().resumeMusic();
}

// Only a ring is cut short: the other sounds are brief, and end by themselves in the next scene.
void PhoneFrame::stopRingBeforeLeaving() {
    if (isRinging) audio().stopAllEffects();
}

void PhoneFrame::pressSetting(SettingsFanOut::Item item) {
    using enum SettingsFanOut::Item;
    Sprite& button = fanOut->button(item);
    const auto dipTo = [&](float scale) {
        button.runAction(pulse(0.15f, scale * scaleMin, scaleMin));
    };

    switch (item) {
        case Settings:
            playSound(kSettingsClick);
            fanOut->openOrClose();
            break;
        case Home:
            // Before the click, because stopping all effects afterwards would cut that off.
            stopRingBeforeLeaving();
            audio().playEffect("next.mp3");
            SceneManager::OnLevelScreenScrollView();
            break;
        case Sound:
            toggleSound(button);
            dipTo(0.85f);
            // Goes to audio() directly, so playSound's test of the setting just toggled does not
            // apply.
            audio().playEffect(kSettingsClick);
            break;
        case Rate:
            dipTo(0.92f);
            playSound(kSettingsClick);
            InterfaceJNI::RateGame();
            break;
        case Share:
            dipTo(0.92f);
            playSound(kSettingsClick);
            InterfaceJNI::Share();
            break;
    }
}

}  // namespace tamblo
