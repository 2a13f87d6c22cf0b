/*
 * Runs the alphabet book with one set of sprites and labels that is refilled for each page.
 * turnPage moves Level_Index, and showPage does the rest: it turns the background, shrinks the
 * items to nothing, locks touch, loads the new page and lets its items grow in one after another.
 * Since the nodes are reused, whatever one page leaves running or moved must be undone before the
 * next. DressUp_Index carries the turn of the backgrounds from page to page.
 */
#include "activities/learning/alphabet_book.h"

#include <algorithm>

#include "app/globals.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr int kBackgroundCount = 4;
constexpr int kApplePage = 1;
constexpr float kLockSeconds = 3;
constexpr float kSoundButtonScale = 0.9f;
constexpr Vec2 kPicturePlace{825, 445};
// A little more than half the arrow's width from either edge, so that the whole arrow, tip and
// rim, is in the window at any shape: across, the window grows at least as much as the arrow.
constexpr Vec2 kNextArrowPlace{1070, 320};
constexpr Vec2 kPreviousArrowPlace{kDesignSize.width - kNextArrowPlace.x, kNextArrowPlace.y};

// Page 3 gives 'A' + 3 - 1 = "C", or "c" when `first` is 'a'.
std::string letterOf(int page, char first = 'A') {
    return {static_cast<char>(first + page - kFirstAlphabetPage)};
}

Label* addArrowLetter(Sprite& arrow, Vec2 position) {
    return arrow.addChild(Label::create("", {"20THBOLD_0.TTF", 60}), position);
}

// An arrow names the page it leads to, and is gone where there is none.
void pointArrowAt(int page, Sprite& arrow, Label& letter) {
    // On page 1 the previous arrow would lead to page 0, and on page 26 the next one to page 27;
    // both are hidden.
    const bool exists = page >= kFirstAlphabetPage && page <= kLastAlphabetPage;
    arrow.setVisible(exists);
    letter.setText(exists ? letterOf(page) : "");
}

Action squashing(float scale) {
    return repeatForever(sequence(scaleTo(0.5f, scale, 0.8f * scale),
                                  scaleTo(0.5f, 0.8f * scale, scale), scaleTo(0.5f, scale),
                                  delay(0.25f)));
}

}  // namespace

void Learn_Part1::setUp() {
    lowerBackground = addBackground("BG_1.png");
    upperBackground = addBackground("BG_1.png");
    addBackButton();
    forLabel = addWords("For", 90, {550, 340}, {39, 40, 88});
    wordLabel = addWords("", 110, {805, 200}, {4, 94, 190});

    nextButton = placeSprite("BT.png", kNextArrowPlace);
    nextLabel = addArrowLetter(*nextButton, {63, 80});
    previousButton = placeSprite("BT.png", kPreviousArrowPlace);
    // The flip turns only the arrow's picture, so the letter on it stays readable.
    previousButton->setFlippedX(true);
    previousLabel = addArrowLetter(*previousButton, {60, 80});

    pictureSprite = placeSprite("AtoZ_Main_img1.png", kPicturePlace);
    capitalLetter = placeSprite("capital _A.png", {280, 475});
    smallLetter = placeSprite("small_A.png", {325, 230});
    // The global may hold another activity's number, so the book opens at A each time.
    Level_Index = kFirstAlphabetPage;
    // Needs the backgrounds, letters, words, picture and arrows made above, since it changes them
    // all.
    showPage();

    soundButton =
        placeSprite("Menu_Button_settings_soundoff.png", {1080, 584}, 0, kSoundButtonScale);
    showSoundSetting(*soundButton);
}

Label* Learn_Part1::addWords(const std::string& text, int size, Vec2 design, Color color) {
    return addChild(Label::create(text, {"Arial Bold.ttf", size}, color), inWindow(design));
}

void Learn_Part1::handleTap() {
    if (isBackButtonTouched()) {
        interruptWith("next.mp3");
        return goToHubAfterInterstitial();
    }
    if (isTouched(soundButton)) return pressSoundButton();
    // A touch on the picture does nothing, even where an arrow's box reaches under it.
    if (isTouched(pictureSprite)) return;
    // The visibility test keeps a hidden arrow from turning the page.
    if (nextButton->isVisible() && isTouched(nextButton)) return turnPage(+1);
    if (previousButton->isVisible() && isTouched(previousButton)) turnPage(-1);
}

void Learn_Part1::onBackKey() { goToHubAfterInterstitial(); }

void Learn_Part1::pressSoundButton() {
    toggleSound(*soundButton);
    soundButton->runAction(pulse(0.15f, 0.6f * scaleMin, kSoundButtonScale * scaleMin));
    playSound("MenuOpen.mp3");
}

void Learn_Part1::turnPage(int step) {
    playSound("next.mp3");
    // alphabetPage reads its table without a range check, so the index must stay within 1 to 26.
    Level_Index = std::clamp(Level_Index + step, kFirstAlphabetPage, kLastAlphabetPage);
    showPage();
}

void Learn_Part1::showPage() {
    turnBackground();
    // All vanish at once; the grow actions in bringPageIn bring them back at their own times.
    for (Node* item : std::initializer_list<Node*>{capitalLetter, smallLetter, forLabel,
                                                   pictureSprite, wordLabel})
        item->setScale(0);
    setTouchEnabled(false);
    // Runs on the scene, so loadPage's stopAllActions on the picture cannot cancel it. The picture
    // has settled after 1.3 + 0.5 + 0.35 = 2.15 s, which leaves 0.85 s of the lock for the word's
    // sound.
    runAction(sequence(delay(kLockSeconds), touchOn()));

    const AlphabetPage page = alphabetPage(Level_Index);
    // Before bringPageIn, because it stops the picture's actions and would stop the entrance too.
    loadPage(page);
    bringPageIn(page);
}

void Learn_Part1::turnBackground() {
    // With DressUp_Index at 1, background 1 arrives, 4 leaves and 2 is stored; at 4, 3 leaves and
    // 4 % 4 + 1 = 1 is stored. The clamp brings any other value into that range.
    const int arriving = std::clamp(DressUp_Index, 1, kBackgroundCount);
    const int leaving = arriving == 1 ? kBackgroundCount : arriving - 1;
    DressUp_Index = arriving % kBackgroundCount + 1;

    lowerBackground->setPicture(numbered("BG_%d.png", arriving));
    upperBackground->setPicture(numbered("BG_%d.png", leaving));
    // The last turn left this sprite 400 lower and fully faded, so both are reset before it slides
    // away again.
    upperBackground->setPosition(winSize.centre());
    upperBackground->setOpacity(255);
    upperBackground->runAction(spawn(moveBy(0.5f, {0, -400}), fadeTo(0.5f, 0)));
}

void Learn_Part1::loadPage(const AlphabetPage& page) {
    wordLabel->setText(page.word);
    pointArrowAt(Level_Index - 1, *previousButton, *previousLabel);
    pointArrowAt(Level_Index + 1, *nextButton, *nextLabel);
    capitalLetter->setPicture("capital _" + letterOf(Level_Index) + ".png");
    smallLetter->setPicture("small_" + letterOf(Level_Index) + ".png");

    // The last page's animation repeats for ever and would go on changing the picture.
    pictureSprite->stopAllActions();
    pictureSprite->setPicture(page.frames.front());
    if (Level_Index == kApplePage) pictureSprite->runAction(squashing(scaleMin));
    if (page.frames.size() > 1)
        pictureSprite->runAction(repeatForever(animate(page.frames, page.secondsPerFrame)));
}

void Learn_Part1::bringPageIn(const AlphabetPage& page) {
    const Action grow = scaleTo(0.35f, scaleMin);
    const Vec2 place = inWindow(kPicturePlace);
    // The sound files have small letters, the pictures capitals: page 2 plays "b.mp3" and shows
    // "capital _B.png".
    capitalLetter->runAction(sequence(grow, sound(letterOf(Level_Index, 'a') + ".mp3")));
    smallLetter->runAction(grow);
    forLabel->runAction(sequence(delay(0.5f), grow, sound("Four.mp3")));
    pictureSprite->runAction(sequence(delay(1.3f), spawn(grow, jumpTo(0.5f, place, 130)),
                                      jumpTo(0.35f, place, 30), sound(page.nameSound)));
    wordLabel->runAction(sequence(delay(1.3f), grow));
}

}  // namespace tamblo
