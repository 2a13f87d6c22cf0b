// The game's own tune, and the setting that says whether it is wanted. Effects never consult it.
#pragma once

namespace tamblo {

class Sprite;

bool isMusicWanted();
void setMusicWanted(bool wanted);

void playMainMusicIfWanted();
// Stops whatever music is playing first, wanted or not.
void restartMainMusicIfWanted();

// Gives a sound button the picture that matches the setting.
void showSoundSetting(Sprite& soundButton);
// What a tap on a sound button does, apart from the scene's own pulse and click.
void toggleSound(Sprite& soundButton);

}  // namespace tamblo
