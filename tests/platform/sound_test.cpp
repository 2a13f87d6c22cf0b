#include "platform/sdl_audio.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

AssetFolder realPack() {
    return {TAMBLO_ASSET_FOLDER, {}, [](const std::string& file) { ADD_FAILURE() << file; }};
}

TEST(DesktopSound, OnlyPausedMusicResumes) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AssetFolder assets = realPack();
    SdlAudio audio(assets);
    audio.playMusic("MainSound.mp3", Play::Looped);
    audio.pauseMusic();
    audio.setSuspended(true);
    audio.setSuspended(false);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(DesktopSound, EveryClipOfThePackDecodesWhileOthersGiveWay) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AssetFolder assets = realPack();
    SdlAudio audio(assets);
    ASSERT_TRUE(audio.hasDevice());
    for (const auto& entry : std::filesystem::directory_iterator(TAMBLO_ASSET_FOLDER)) {
        const std::filesystem::path file = entry.path().filename();
        if (file.extension() == ".mp3" || file.extension() == ".wav")
            audio.playEffect(file, Play::Looped);
    }
}

}  // namespace
}  // namespace tamblo
