/*
 * Plays one category on the phone: a key puts its item on the display with its sound, and a tap on
 * the display makes the item jump. The constructor looks the category up once from Level_Index,
 * and it may be null, so code that reads it later checks first. popUpItem and bounceItem switch
 * touch off and let the last step of their action switch it on again.
 */
#include "activities/creative/phone_items.h"

#include "app/globals.h"
#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

using Item = SettingsFanOut::Item;

constexpr int kAnimalCategory = 2;
// The keys of the first five items spin as they shrink; all spin as they come back.
constexpr int kKeysThatSpinAway = 5;
constexpr float kSecondsBeforeName = 0.8f;
constexpr float kPopInSeconds = 0.4f;
constexpr float kJumpSeconds = 0.4f;
constexpr float kJumpHeight = 30;

}  // namespace

PlayArea::PlayArea()
    : PhoneFrame(
          {.fanOutBase = {45, 570},
           .fanOutOrder = {Item::Settings, Item::Sound, Item::Rate, Item::Share, Item::Home}}),
      category(phoneCategory(Level_Index)) {}

void PlayArea::setUpPhone() {
    backButton = phoneSprite->addSprite("Latest_BackButton.png", {106, 250});
    backButton->setScale(1.5f);

    const PhoneCategory& onKeys = category ? *category : *phoneCategory(kAnimalCategory);
    for (int slot = 0; slot < kPhoneKeys; ++slot) {
        const int number = onKeys.arrangement[slot];
        // Stored by item, not by slot: if the arrangement starts with 4, the top left icon goes to
        // itemIcons[3], and touchedKey then answers 4, the item's number.
        itemIcons[number - 1] = addKey(onKeys.item(number).icon, slot);
    }
    if (category) {
        itemIndex = category->cover.item;
        showOnDisplay(currentItem()->picture, category->cover.position, category->cover.scale);
    }
    introduceKeys();
}

// Touch stays on: a child who knows the game need not wait.
void PlayArea::introduceKeys() {
    const auto spinTo = [](float scale, float degrees) {
        return spawn(rotateBy(kIntroStepSeconds, degrees), scaleTo(kIntroStepSeconds, scale));
    };
    for (int i = 0; i < kPhoneKeys; ++i) {
        // Shrinking and growing take 0.7 s each, so the invitation on item 1's key comes after 1.4
        // s.
        const Action entrance =
            sequence(spinTo(0, i < kKeysThatSpinAway ? -360 : 0), spinTo(kSettledKeyScale, 360));
        itemIcons[i]->runAction(i == 0 ? sequence(entrance, invitation()) : entrance);
    }
}

void PlayArea::handleTap() {
    if (const auto key = touchedKey(itemIcons)) return chooseItem(*key);
    if (isTouched(displayItem)) return bounceItem();
    // The back button stands close above the call button and is tested after it, so a touch within
    // both rings the phone, unless it is ringing already.
    if (!pressFrameButton() && isBackButtonTouched()) backToMenu();
}

const PhoneItem* PlayArea::currentItem() const {
    // Item numbers start at 1, so itemIndex must be set before this is called with a category;
    // setUpPhone does so.
    return category ? &category->item(itemIndex) : nullptr;
}

void PlayArea::chooseItem(int number) {
    itemIndex = number;
    audio().stopAllEffects();
    if (const PhoneItem* item = currentItem()) {
        displayItem->setPosition(item->position);
        displayItem->setPicture(item->picture);
        sayItem(*item);
    }
    // After the new position is set, because the burst appears where the display item stands.
    popUpItem();
    itemIcons[number - 1]->runAction(
        sequence(scaleTo(0.1f, 1, 0.8f), scaleTo(0.1f, kSettledKeyScale)));
}

void PlayArea::sayItem(const PhoneItem& item) {
    if (!item.voice) return playSound(item.effect);
    runAction(sequence(sound(item.effect), delay(kSecondsBeforeName), sound(item.voice)));
}

void PlayArea::popUpItem() {
    const PhoneItem* item = currentItem();
    addBurst(*phoneSprite, displayItem->position(), "comp_star.plist", {});
    setTouchEnabled(false);
    displayItem->setScale(0);
    displayItem->runAction(sequence(scaleTo(kPopInSeconds, item ? item->scale : 1), touchOn()));
}

void PlayArea::bounceItem() {
    setTouchEnabled(false);
    // The target is the item's own position, so it lands where it took off.
    displayItem->runAction(
        sequence(jumpTo(kJumpSeconds, displayItem->position(), kJumpHeight), touchOn()));
    if (category) playSound(category->displayTapSound(itemIndex));
}

void PlayArea::backToMenu() {
    interruptWith("next.mp3");
    // Of the nine categories, 4 and 8 pass this test.
    if (Level_Index % 4 == 0) InterfaceJNI::IntertialCall();
    SceneManager::OnMainMenu();
}

void PlayArea::onBackKey() {
    stopRingBeforeLeaving();
    SceneManager::OnMainMenu();
}

}  // namespace tamblo
