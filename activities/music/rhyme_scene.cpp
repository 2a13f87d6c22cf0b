/*
 * Builds the frame that the rhymes share and leaves the middle to the subclass: setUp adds the
 * background and arrows, passes fillHolder a transparent holder, and then starts the song. Taps
 * are tested in the order home, next, previous, and at most one of them acts. An arrow's `open`
 * pointer decides both its colour and whether it can be chosen, so a null one is never called.
 */
#include "activities/music/rhyme_scene.h"

#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
void RhymeScene::setUp() {
    addBannerStrip("AddPannel.png");
    addBackground(thisRhyme.background);
    nextArrow = addArrow(thisRhyme.next);
    nextArrow->setFlippedX(true);
    previousArrow = addArrow(thisRhyme.previous);

    Sprite* holder = placeSprite("johny_Dummy.png", kDesignCentre, thisRhyme.holderZ);
    holder->setOpacity(0);
    fillHolder(*holder);
    addBackButton({45, 505}, 1000);

    // The song is what the child came for, so it plays even with the music switched off.
    audio().stopMusic();
    audio().playMusic(thisRhyme.song, Play::Once);
    InterfaceJNI::BannerShow_Header();
}

Sprite* RhymeScene::addArrow(const Arrow& arrow) {
    Sprite* sprite = placeSprite("Level_Screennext_button.png", arrow.design, 100);
    if (!arrow.open) sprite->setColor(kGrey);
    return sprite;
}

Label* RhymeScene::addLyrics(Node& parent, const std::string& text, const LyricStyle& style) {
    auto label = Label::create(text, {"Arial Bold.ttf", style.fontSize}, style.color);
    label->setWrapWidth(style.width);
    return parent.addChild(std::move(label), style.position, 10);
}

void RhymeScene::handleTap() {
    if (isBackButtonTouched()) return goHome();
    if (isChosen(nextArrow, thisRhyme.next)) return follow(thisRhyme.next);
    if (isChosen(previousArrow, thisRhyme.previous)) follow(thisRhyme.previous);
}

bool RhymeScene::isChosen(const Sprite* sprite, const Arrow& arrow) const {
    return arrow.open && isTouched(sprite);
}

void RhymeScene::follow(const Arrow& arrow) {
    interruptWith("10 - tools selcet.mp3");
    arrow.open();
}

void RhymeScene::goHome() {
    // Has to come before the click, which it would otherwise cut off.
    audio().stopAllEffects();
    if (thisRhyme.homeClick == HomeClick::BeforeMusic) playSound("next.mp3");
    restartMainMusicIfWanted();
    if (thisRhyme.homeClick == HomeClick::AfterMusic) playSound("next.mp3");
    goToHubAfterInterstitial();
}

// Unlike goHome, this plays no click and doesn't stop the effects.
void RhymeScene::onBackKey() {
    restartMainMusicIfWanted();
    goToHubThenInterstitial();
}

}  // namespace tamblo
