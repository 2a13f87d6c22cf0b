// One music track and any number of overlapping effects, played by file name.
#pragma once

#include <string>

namespace tamblo {

enum class Play { Once, Looped };

class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& file, Play play) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    // Does something only after a pause.
    virtual void resumeMusic() = 0;
    // Paused music is not playing.
    virtual bool isMusicPlaying() const = 0;

    virtual void playEffect(const std::string& file, Play play = Play::Once) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace tamblo
