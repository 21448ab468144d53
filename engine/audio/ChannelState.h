#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class SoundChannel;

// Everything the mixer and the main thread share about one play of a sound.
//
// Each Sound::play() call fills one (pooled with its SoundChannel, see SoundChannel::acquire). The
// AudioDevice keeps it in the slot of its mixer channel for as long as the mixer plays it, so the raw
// pointers handed to the mixer (the effect's state, the view) stay valid; the SoundChannel object the
// game holds keeps it too. The audio thread only touches the atomics; everything else is written
// before the play starts and read afterwards.
struct ChannelState {
    int channel = -1;                      // mixer channel, -1 for a silent play
    std::shared_ptr<Mix_Chunk> chunk;      // the loaded sound, kept alive while the mixer plays it
    // A play from an offset reads the loaded samples from there through this view of them (no copy,
    // nothing allocated); `view.abuf` is null for a play from the start.
    Mix_Chunk view{};
    std::uint64_t passBytes = 0;           // bytes of one pass, from the offset to the end of the sound
    std::uint64_t passes = 1;              // the first play plus the repeats
    double offsetMs = 0;                   // where each pass starts, aligned to a sample frame
    double bytesPerMs = 0;                 // of the device format, 0 for a silent play
    // A play of a streamed music instead of a chunk (see Music); its position is read from the stream.
    std::shared_ptr<Mix_Music> music;
    double musicLengthMs = 0;
    double musicStoppedAtMs = -1;          // where stop() found it (main thread)

    std::atomic<std::uint64_t> processed{0}; // bytes the mixer has taken from the chunk for this play
    std::atomic<bool> finished{false};       // the mixer is done with it (ended, halted or never started)
    std::atomic<bool> stopped{false};        // stop() or stopAll() ended it: no completion event

    // Main thread only.
    std::weak_ptr<SoundChannel> owner;
    std::uint64_t stopAllEpoch = 0;          // AudioDevice::stopAllEpoch() when the play started
    bool delivered = false;                  // the completion task has run

    std::uint64_t totalBytes() const { return passBytes * passes; }
    // What the mixer is given to play.
    Mix_Chunk* mixChunk() { return view.abuf ? &view : chunk.get(); }

    // Back to the state of a fresh play (a pooled channel starting again).
    void clear() {
        channel = -1;
        chunk.reset();
        view = Mix_Chunk{};
        passBytes = 0;
        passes = 1;
        offsetMs = 0;
        bytesPerMs = 0;
        music.reset();
        musicLengthMs = 0;
        musicStoppedAtMs = -1;
        processed = 0;
        finished = false;
        stopped = false;
        owner.reset();
        stopAllEpoch = 0;
        delivered = false;
    }
};

} // namespace engine
