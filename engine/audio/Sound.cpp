/*
 * Decodes sounds into memory and starts plays that share one decoded buffer. load() records the
 * device format and frame size next to the chunk; play() uses them to turn a millisecond offset
 * into whole frames, fills a pooled ChannelState and hands it to the device. A failed load, a
 * changed format, an offset past the end or a refused start ends in a silent channel instead.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelState.h"
#include "engine/audio/SoundChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

void freeChunk(Mix_Chunk* chunk) {
    if (chunk) Mix_FreeChunk(chunk);
}

} // namespace

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    std::shared_ptr<Sound> sound(new Sound());
    sound->path_ = path;

    AudioDevice& device = AudioDevice::instance();
    SDL_RWops* file = device.openSource(path, "sound", sound->error_);
    if (!file) return sound;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, /*freesrc=*/1);
    if (!chunk) {
        sound->error_ = path + ": cannot load sound: " + Mix_GetError();
        std::fprintf(stderr, "%s\n", sound->error_.c_str());
        return sound;
    }
    sound->chunk_ = std::shared_ptr<Mix_Chunk>(chunk, &freeChunk);
    sound->frequency_ = device.frequency();
    sound->outputChannels_ = device.outputChannels();
    sound->format_ = device.sampleFormat();
    sound->frameBytes_ = device.frameBytes();
    return sound;
}

Sound::~Sound() = default;

double Sound::lengthMs() const {
    if (!chunk_ || frequency_ <= 0 || frameBytes_ <= 0) return 0.0;
    // The integer division drops a trailing partial frame. With 4-byte frames at 44100 Hz, 176400
    // bytes are 44100 frames, or 1000 ms.
    return static_cast<double>(chunk_->alen / static_cast<Uint32>(frameBytes_)) * 1000.0 / frequency_;
}

std::shared_ptr<SoundChannel> Sound::play(double offsetMs, int repeatCount, float volume) {
    if (!(offsetMs > 0.0)) offsetMs = 0.0; // also NaN
    if (repeatCount < 0) repeatCount = 0;

    AudioDevice& device = AudioDevice::instance();
    if (!chunk_ || !device.plays(frequency_, outputChannels_, format_)) return SoundChannel::silent(ok() ? std::min(offsetMs, lengthMs()) : 0.0, volume);

    const std::uint64_t frameBytes = static_cast<std::uint64_t>(frameBytes_);
    const std::uint64_t totalFrames = chunk_->alen / frameBytes;
    const double framesPerMs = frequency_ / 1000.0;
    // Rounding down keeps the start on a frame boundary: at 44100 Hz, 10.01 ms is 441.441 frames,
    // so the play starts at frame 441 and the state's offsetMs becomes 10.
    double offsetFrames = std::floor(offsetMs * framesPerMs);
    // Compared as doubles, before the cast below, because converting a huge or infinite value to
    // an integer is undefined.
    if (offsetFrames >= static_cast<double>(totalFrames)) return SoundChannel::silent(lengthMs(), volume);
    const std::uint64_t startFrame = static_cast<std::uint64_t>(offsetFrames);

    auto channel = SoundChannel::acquire(volume);
    const std::shared_ptr<ChannelState>& state = channel->state();
    // One pass runs from the offset to the end: 1000 frames started at 200 leave 800, or 3200
    // bytes at 4 per frame. SoundChannel takes its position modulo this size.
    state->passBytes = (totalFrames - startFrame) * frameBytes;
    state->passes = static_cast<std::uint64_t>(repeatCount) + 1;
    state->offsetMs = static_cast<double>(startFrame) / framesPerMs;
    state->bytesPerMs = framesPerMs * static_cast<double>(frameBytes);
    state->stopAllEpoch = device.stopAllEpoch();

    state->chunk = chunk_;
    if (startFrame != 0) {
        // The state's view reads the loaded buffer from the offset on; the state holds the sound's
        // chunk, so the buffer lives as long as the play does.
        state->view.allocated = 0;
        state->view.abuf = chunk_->abuf + startFrame * frameBytes;
        state->view.alen = static_cast<Uint32>(state->passBytes);
        state->view.volume = chunk_->volume;
    }

    if (!device.start(state, channel->volume())) return SoundChannel::silent(state->offsetMs, volume);
    return channel;
}

void Sound::stopAll() { AudioDevice::instance().stopAll(); }

} // namespace engine
