/*
 * Plays one piece of music and up to 32 effects at a time through SDL's mixer, or nothing where no
 * device opened. An effect comes from decode, which keeps recently used sounds, and is shared with
 * the channel that plays it, so its samples are freed only when neither holds them. musicPaused_
 * records a pause that the game asked for, as distinct from one made by setSuspended.
 */
#include "platform/sdl_audio.h"

#include <algorithm>

#include "platform/hush.h"

namespace tamblo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;
// Decoding takes under half a millisecond for each second of sound, so the cache need only spare a
// screen the sounds that it repeats. A larger one filled for minutes of play, and kept the game's
// memory rising all that while.
constexpr std::size_t kMostCachedBytes = 1 << 20;
constexpr int kAnyChannel = -1;

// The mixer counts repeats after the first playing, and -1 repeats for ever.
int repeatsFor(Play play) { return play == Play::Looped ? -1 : 0; }

}  // namespace

SdlAudio::SdlAudio(const AssetFolder& assets) : assets_(assets) {
    const Hush hush;
    hasDevice_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    // onChannel_ is indexed by channel, so its length and this number must agree.
    if (hasDevice_) Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    // Music and samples have to be freed while the mixer is still open; the members' own
    // destructors would run too late for that.
    stopMusic();
    stopAllEffects();
    recent_.clear();
    if (hasDevice_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::setSuspended(bool suspended) {
    if (!hasDevice_) return;
    (suspended ? Mix_Pause : Mix_Resume)(kAnyChannel);
    // Music that the game itself had paused stays paused on the way back.
    if (!musicPaused_) (suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void SdlAudio::playMusic(const std::string& file, Play play) {
    if (!hasDevice_) return;
    stopMusic();
    music_.reset(Mix_LoadMUS(assets_.pathOf(file).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), repeatsFor(play)) != 0) assets_.reportMissing(file);
}

void SdlAudio::stopMusic() {
    // Freeing the music also halts it.
    music_.reset();
    musicPaused_ = false;
}

void SdlAudio::pauseMusic() {
    if (!isMusicPlaying()) return;
    Mix_PauseMusic();
    musicPaused_ = true;
}

void SdlAudio::resumeMusic() {
    if (musicPaused_) Mix_ResumeMusic();
    musicPaused_ = false;
}

bool SdlAudio::isMusicPlaying() const { return music_ && !musicPaused_ && Mix_PlayingMusic(); }

void SdlAudio::playEffect(const std::string& file, Play play) {
    std::shared_ptr<Mix_Chunk> samples = hasDevice_ ? decode(file) : nullptr;
    if (!samples) return;
    int channel = Mix_GroupAvailable(kAnyChannel);
    // With all channels busy, the effect that has played longest gives way.
    if (channel < 0) channel = Mix_GroupOldest(kAnyChannel);
    channel = Mix_PlayChannel(channel, samples.get(), repeatsFor(play));
    // Stored only now, since this may free the channel's previous samples, which must not happen
    // while they still play.
    if (channel >= 0) onChannel_[channel] = std::move(samples);
}

void SdlAudio::stopAllEffects() {
    if (hasDevice_) Mix_HaltChannel(kAnyChannel);
    onChannel_ = {};
}

std::shared_ptr<Mix_Chunk> SdlAudio::decode(const std::string& file) {
    if (const auto cached = std::ranges::find(recent_, file, &Decoded::file);
        cached != recent_.end()) {
        // Splicing moves the entry without copying it, so the iterator stays valid for the next
        // line.
        recent_.splice(recent_.begin(), recent_, cached);
        return cached->samples;
    }
    Mix_Chunk* samples = Mix_LoadWAV(assets_.pathOf(file).c_str());
    if (!samples) {
        assets_.reportMissing(file);
        return nullptr;
    }
    recent_.push_front({file, {samples, Mix_FreeChunk}});
    recentBytes_ += samples->alen;
    // The newest sound stays even if it alone exceeds the limit, which holds about six seconds of
    // 16-bit stereo at 44100 Hz.
    for (; recentBytes_ > kMostCachedBytes && recent_.size() > 1; recent_.pop_back()) {
        recentBytes_ -= recent_.back().samples->alen;
    }
    return recent_.front().samples;
}

}  // namespace tamblo
