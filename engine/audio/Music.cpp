/*
 * Opens streamed music and starts plays of it. Loading yields an object even on failure, with
 * error_ filled and music_ left null, and play() turns that state into a silent channel. A
 * successful load also records the device's output format, which play() compares with the present
 * one before it fills a ChannelState and passes it to the device.
 */
#include "engine/audio/Music.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelState.h"
#include "engine/audio/SoundChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

void freeMusic(Mix_Music* music) {
    if (music) Mix_FreeMusic(music);
}

} // namespace

std::shared_ptr<Music> Music::load(const std::string& path) {
    std::shared_ptr<Music> music(new Music());
    music->path_ = path;

    AudioDevice& device = AudioDevice::instance();
    SDL_RWops* file = device.openSource(path, "music", music->error_);
    if (!file) return music;
    // The stream reads the file while it plays, so it keeps it open until the music is freed.
    Mix_Music* m = Mix_LoadMUS_RW(file, /*freesrc=*/1);
    // The test below is written negated so that NaN is rejected along with 0 and the -1 of an
    // unknown length; play() needs a positive length to check offsets against.
    const double seconds = m ? Mix_MusicDuration(m) : -1;
    if (!m || !(seconds > 0)) {
        music->error_ = path + ": cannot load music: " + (m ? "it has no length" : Mix_GetError());
        std::fprintf(stderr, "%s\n", music->error_.c_str());
        freeMusic(m);
        return music;
    }
    music->music_ = std::shared_ptr<Mix_Music>(m, &freeMusic);
    music->lengthMs_ = seconds * 1000.0;
    music->frequency_ = device.frequency();
    music->outputChannels_ = device.outputChannels();
    music->format_ = device.sampleFormat();
    return music;
}

Music::~Music() = default;

std::shared_ptr<SoundChannel> Music::play(double offsetMs, int repeatCount, float volume) {
    if (!(offsetMs > 0.0)) offsetMs = 0.0; // also NaN
    if (repeatCount < 0) repeatCount = 0;
    AudioDevice& device = AudioDevice::instance();
    if (!music_ || !device.plays(frequency_, outputChannels_, format_)) return SoundChannel::silent(ok() ? std::min(offsetMs, lengthMs_) : 0.0, volume);
    if (offsetMs >= lengthMs_) return SoundChannel::silent(lengthMs_, volume);

    auto channel = SoundChannel::acquire(volume);
    const std::shared_ptr<ChannelState>& state = channel->state();
    // The state shares ownership of the stream, so a play can go on after its Music is released.
    state->music = music_;
    state->musicLengthMs = lengthMs_;
    // Widened before the addition, so the largest int count cannot overflow.
    state->passes = static_cast<std::uint64_t>(repeatCount) + 1;
    state->offsetMs = offsetMs;
    state->stopAllEpoch = device.stopAllEpoch();
    if (!device.startMusic(state, channel->volume())) return SoundChannel::silent(offsetMs, volume);
    return channel;
}

} // namespace engine
