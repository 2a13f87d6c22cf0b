/*
 * Builds the menu from one table of icons and turns a tap into a change of screen. A tap is tried
 * against the back button, then the two side buttons, then the icons in table order, and the first
 * match alone acts. The chosen instrument travels through the global Music_Index, which the player
 * screen reads while it sets itself up.
 */
#include "activities/music/instrument_menu.h"

#include <optional>

#include "activities/music/instrument_choice.h"
#include "app/globals.h"
#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr const char* kClick = "BtnSound.mp3";
constexpr float kIconScale = 0.9f;

struct Icon {
    int picture;
    Vec2 place;
    float wait;  // before it pops in
    std::optional<InstrumentChoice> instrument;
    void (*open)() = SceneManager::OnMusic_Intrument;
};

// Rows and the icons vector share one index, so a row's place in this table ties a sprite to what
// it opens. The picture number is separate: the first row shows icon 1 but the second shows icon
// 7.
constexpr Icon kIcons[] = {
    {1, {180, 400}, 0, kPiano},
    {7, {440, 400}, 0.15f, kTrumpet},
    {6, {700, 400}, 0.25f, kLyre},
    {5, {960, 400}, 0.35f, kSaxophone},
    {2, {180, 170}, 0.45f, kXylophone},
    {4, {440, 170}, 0.55f, kDrumKit},
    {3, {700, 170}, 0.65f, kGuitar},
    {8, {960, 170}, 0.75f, std::nullopt, SceneManager::OnOldmacDonal},
};

}  // namespace

void Music_Intrument_LevelScreen::setUp() {
    addBackground("Level_Screen_level_screen_instrumentbg.png");
    addBackButton();
    rateButton = placeSprite("Menu_Button_refresh_button.png", {135, 580}, 100);

    const float rest = kIconScale * scaleMin;
    for (const Icon& icon : kIcons) {
        Sprite* sprite =
            placeSprite(numbered("Level_Screen_icon%d.png", icon.picture), icon.place, 1, 0);
        // The waits stagger the icons. The last one waits 0.75 s and grows for 0.25 s, so it
        // reaches its resting scale one second after the start.
        sprite->runAction(
            sequence(delay(icon.wait), scaleTo(0.25f, rest), pulse(0.15f, 0.8f * scaleMin, rest)));
        icons.push_back(sprite);
    }
    moreGamesButton = placeSprite("Level_Screen_more_button_2.png", {1050, 570}, 1);

    // The instrument player pauses the music, and here it goes on from where it was.
    if (isMusicWanted()) audio().resumeMusic();
    InterfaceJNI::BannerHide();
}

void Music_Intrument_LevelScreen::handleTap() {
    if (isBackButtonTouched())
        return pressButton("next.mp3", SceneManager::OnLevelScreenScrollView);
    if (isTouched(moreGamesButton)) return pressButton(kClick, InterfaceJNI::MoreGame);
    if (isTouched(rateButton)) return pressButton(kClick, InterfaceJNI::RateGame);

    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!isTouched(icons[i])) continue;
        const Icon& icon = kIcons[i];
        playSound(kClick);
        // This must be set before open() runs. The rhymes' row has no instrument and leaves the
        // old value alone.
        if (icon.instrument) Music_Index = *icon.instrument;
        return icon.open();
    }
}

void Music_Intrument_LevelScreen::onBackKey() { SceneManager::OnLevelScreenScrollView(); }

void Music_Intrument_LevelScreen::pressButton(const std::string& click, void (*act)()) {
    interruptWith(click);
    act();
}

}  // namespace tamblo
