/*
 * Builds every instrument in the settings table on one shared stage, then reveals the one whose
 * choice equals Music_Index and fits background and stage to it. From then on the touch handlers
 * only pass window points to that instrument. Music is paused here and resumed by the menu.
 */
#include "activities/music/instrument_player.h"

#include "activities/music/instrument_choice.h"
#include "activities/music/instruments/builders.h"
#include "app/globals.h"
#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr Vec2 kStagePlace{565, 250};

// A row that gives no place or scale takes the defaults. The piano alone has its own, at {565,
// 280} and 0.925.
struct Setting {
    InstrumentChoice choice;
    std::unique_ptr<Instrument> (*build)(const InstrumentStage&);
    const char* background;
    Vec2 stagePlace = kStagePlace;
    float stageScale = 1;
};

constexpr Setting kSettings[] = {
    {kTrumpet, makeTrumpet, "Music_Instrument_bg_3.png"},
    {kLyre, makeLyre, "Music_Instrument_bg_2.png"},
    {kSaxophone, makeSaxophone, "Music_Instrument_bg_5.png"},
    {kXylophone, makeXylophone, "Music_Instrument_zylophonebg.png"},
    {kPiano, makePiano, "Music_Instrument_bg_4.png", {565, 280}, 0.925f},
    {kDrumKit, makeDrumKit, "Music_Instrument_bg_6.png"},
    {kGuitar, makeGuitar, "Music_Instrument_bg_3.png"},
};

}  // namespace

void Music_Intrument::setUp() {
    addBannerStrip("BannerAds.png");
    // This picture stays when no row matches.
    Sprite* background = addBackground("Music_Instrument_bg_4.png");
    addBackButton({55, 505});
    // Never seen itself: it gives everything on it one place and one scale.
    Sprite* stage = placeSprite("Music_Instrument_phone.png", kStagePlace);
    stage->setOpacity(0);

    for (const Setting& setting : kSettings) {
        instruments.push_back(setting.build({*this, *stage}));
        if (setting.choice != Music_Index) continue;
        // A borrowed pointer: the vector owns the instrument. It stays valid as later rows are
        // added, because a growing vector moves the unique_ptrs and not the objects they point to.
        shown = instruments.back().get();
        shown->reveal();
        background->setPicture(setting.background);
        stage->setPosition(inWindow(setting.stagePlace));
        stage->setScale(setting.stageScale * scaleMin);
    }

    audio().pauseMusic();
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
}

void Music_Intrument::onTouchesBegan(const Touch& touch) {
    // No return: the switch comes at the next frame, and the instrument hears the touch first, as
    // it always has. The back button stands clear of every key.
    if (isBackButtonTouched()) {
        interruptWith("MenuOpen.mp3");
        SceneManager::OnMusic_Intrument_LevelScreen();
    }
    // With a Music_Index such as 7, which no row has, nothing is shown and touches on the stage do
    // nothing, though the back button still works.
    if (shown) shown->tap(touch.location);
}

void Music_Intrument::onTouchesMoved(const Touch& touch) {
    if (shown) shown->slide(touch.location);
}

void Music_Intrument::onTouchesEnded(const Touch& touch) {
    if (shown) shown->release(touch.location);
}

void Music_Intrument::onTouchesCancelled(const Touch& touch) { onTouchesEnded(touch); }

void Music_Intrument::onBackKey() { SceneManager::OnMusic_Intrument_LevelScreen(); }

}  // namespace tamblo
