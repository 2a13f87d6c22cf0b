/*
 * Checks the sound player against the real pack, with SDL's dummy driver in place of a sound
 * device. One test follows music through pause, suspension and stop. The other two go through the
 * pack's clips, playing each and then measuring its samples.
 */
#include "platform/sdl_audio.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "tests/support/game.h"

namespace tamblo {
namespace {

AssetFolder realPack() {
    // Each file reported through this callback fails the running test, which is how the playing
    // test below notices trouble.
    return {TAMBLO_ASSET_FOLDER, {}, [](const std::string& file) { ADD_FAILURE() << file; }};
}

bool isClip(const std::filesystem::path& file) {
    return file.extension() == ".mp3" || file.extension() == ".wav";
}

TEST(DesktopSound, OnlyPausedMusicResumes) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AssetFolder assets = realPack();
    SdlAudio audio(assets);
    audio.playMusic("MainSound.mp3", Play::Looped);
    audio.pauseMusic();
    // Coming back from suspension must not undo a pause that was asked for before it.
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
        // Looped clips do not end by themselves, so later ones must find room among those still
        // playing.
        if (isClip(file)) audio.playEffect(file, Play::Looped);
    }
}

// An offset from zero thumps as a clip starts and stops, and wastes its headroom.
TEST(DesktopSound, NoClipOfThePackStandsOffZero) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const AssetFolder assets = realPack();
    const SdlAudio audio(assets);
    ASSERT_TRUE(audio.hasDevice());
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(nullptr, &format, nullptr));
    // Mix_LoadWAV converts clips to the device's format, so this check is what allows reading them
    // as 16-bit numbers below.
    ASSERT_EQ(format, AUDIO_S16SYS);
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TAMBLO_ASSET_FOLDER)) {
        if (!isClip(entry.path())) continue;
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
            Mix_LoadWAV(entry.path().c_str()), Mix_FreeChunk);
        ASSERT_NE(chunk, nullptr) << entry.path();
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t count = chunk->alen / sizeof(std::int16_t);
        ASSERT_GT(count, 0U) << entry.path();
        // The start value 0.0 makes the sum a double, which a long clip cannot overflow. The
        // result is a share of full scale: 0.005 is about 164 steps of 32768.
        const double offset = std::accumulate(samples, samples + count, 0.0) / count / 32768;
        EXPECT_LE(std::abs(offset), 0.005) << entry.path().filename();
        ++clips;
    }
    // Without this, a folder with no clips would pass.
    EXPECT_GT(clips, 300);
}

}  // namespace
}  // namespace tamblo
