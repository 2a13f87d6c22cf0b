/*
 * Offers the nine categories as keys and passes the chosen number to the play scene in
 * Level_Index, which also picks the picture on the display here.
 */
#include "activities/creative/phone_menu.h"

#include "app/globals.h"
#include "app/navigation.h"

namespace tamblo {

void MainMenu::setUpPhone() {
    for (int slot = 0; slot < kPhoneKeys; ++slot)
        categoryIcons[slot] = addKey(phoneCategory(slot + 1)->coverItem().icon, slot);
    if (const PhoneCategory* last = phoneCategory(Level_Index))
        showOnDisplay(last->menuPicture(), last->cover.position, last->cover.scale);

    // Later visits find the flag at 1, skip the introduction and leave touch on.
    if (FitstTimeLoad == 0) {
        FitstTimeLoad = 1;
        introduceKeys();
    }
}

void MainMenu::introduceKeys() {
    // Only the first icon's action ends with touchOn.
    setTouchEnabled(false);
    const Action entrance = pulse(kIntroStepSeconds, 0, kSettledKeyScale);
    for (Sprite* icon : categoryIcons)
        icon->runAction(icon == categoryIcons[0] ? sequence(entrance, invitation()) : entrance);
}

void MainMenu::handleTap() {
    if (const auto key = touchedKey(categoryIcons)) return openCategory(*key);
    // A touch on the display is swallowed: it neither opens anything nor reaches the frame's
    // buttons.
    if (!isTouched(displayItem)) pressFrameButton();
}

void MainMenu::openCategory(int number) {
    interruptWith("ClickOnButton.mp3");
    // Set before the scene changes, because PlayArea's constructor reads it.
    Level_Index = number;
    SceneManager::OnPlayArea();
}

void MainMenu::onBackKey() {
    stopRingBeforeLeaving();
    SceneManager::OnLevelScreenScrollView();
}

}  // namespace tamblo
