// Sound through SDL's mixer. With no sound device it plays nothing, and the game never notices.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <list>

#include "engine/audio.h"
#include "platform/asset_folder.h"
#include "platform/sdl_handle.h"

namespace tamblo {

class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const AssetFolder& assets);
    ~SdlAudio() override;

    bool hasDevice() const { return hasDevice_; }
    // Holds all sound while the game is in the background.
    void setSuspended(bool suspended);

    void playMusic(const std::string& file, Play play) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void playEffect(const std::string& file, Play play) override;
    void stopAllEffects() override;

private:
    static constexpr int kChannels = 32;

    struct Decoded {
        std::string file;
        std::shared_ptr<Mix_Chunk> samples;
    };

    std::shared_ptr<Mix_Chunk> decode(const std::string& file);

    const AssetFolder& assets_;
    bool hasDevice_ = false;
    SdlHandle<Mix_Music, Mix_FreeMusic> music_;
    bool musicPaused_ = false;
    std::list<Decoded> recent_;  // the last used first
    std::size_t recentBytes_ = 0;
    // Keeps a sound alive while it plays, even after it has left the cache.
    std::array<std::shared_ptr<Mix_Chunk>, kChannels> onChannel_;
};

}  // namespace tamblo
