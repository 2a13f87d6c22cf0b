/*
 * Starts, stops and pauses the main tune according to one stored setting, which is read afresh at
 * each decision, so no copy of it can go stale.
 */
#include "common/background_music.h"

#include "engine/director.h"
#include "engine/sprite.h"

namespace tamblo {
namespace {

constexpr const char* kSoundOnKey = "SoundOn";

void playMainMusic() { audio().playMusic("MainSound.mp3", Play::Looped); }

}  // namespace

bool isMusicWanted() { return settings().getBool(kSoundOnKey); }

void setMusicWanted(bool wanted) { settings().setBool(kSoundOnKey, wanted); }

void playMainMusicIfWanted() {
    if (isMusicWanted()) playMainMusic();
}

void restartMainMusicIfWanted() {
    audio().stopMusic();
    playMainMusicIfWanted();
}

void showSoundSetting(Sprite& soundButton) {
    soundButton.setPicture(isMusicWanted() ? "Menu_Button_settings_soundon.png"
                                           : "Menu_Button_settings_soundoff.png");
}

void toggleSound(Sprite& soundButton) {
    audio().stopAllEffects();
    setMusicWanted(!isMusicWanted());
    settings().flush();
    showSoundSetting(soundButton);

    // The setting has already been flipped here, so this tests the new value. Switching off only
    // pauses; switching on asks for the tune again, and resumes only if nothing is playing after
    // that.
    if (!isMusicWanted()) return audio().pauseMusic();
    playMainMusic();
    if (!audio().isMusicPlaying()) audio().resumeMusic();
}

}  // namespace tamblo
