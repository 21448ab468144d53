#pragma once

#include "engine/events/EventDispatcher.h"

#include <memory>

namespace engine {

struct ChannelState;

// One play of a Sound, returned by Sound::play(); never null.
//
// - When the sound has played all its repeats, the channel dispatches Event::SOUND_COMPLETE on
//   itself, on the main thread, from the MainThreadQueue task the mixer posts (so it arrives at the
//   next drain of the queue, never from inside play() or a mixer callback). It is dispatched once.
// - stop() ends the play and no completion follows, not even one the mixer had already posted but
//   the main loop had not yet delivered. Sound::stopAll() does the same to every channel made before
//   it, silent ones included.
// - Releasing the SoundChannel does not stop the sound; it plays on and its end is simply not
//   reported. An old SoundChannel never affects a newer play that reuses its mixer channel.
// - A silent play (audio device not open, sound that failed to load, offset at or past the end)
//   returns a channel that is not playing, has channelNumber() -1, and completes at the next drain.
class SoundChannel : public EventDispatcher {
public:
    // Made by Sound::play().
    explicit SoundChannel(std::shared_ptr<ChannelState> state, float volume);
    ~SoundChannel() override;

    // A channel with a fresh play state for Sound::play(). Channels are pooled: one that nobody
    // holds any more and that the mixer is done with is handed out again, so playing a sound in a
    // frame allocates nothing once the pool has grown to what the game plays at once.
    static std::shared_ptr<SoundChannel> acquire(float volume);
    // A play that makes no sound (no device, a sound that did not load, an offset past the end): it
    // stands at `offsetMs` and completes on the next drain of the main-thread queue.
    static std::shared_ptr<SoundChannel> silent(double offsetMs, float volume);
    // The play state behind the channel.
    const std::shared_ptr<ChannelState>& state() const { return state_; }

    void stop();

    // Position within the sound of the current pass, in ms from the sound's start (so a play from an
    // offset starts at that offset, and every repeat starts there again). Counted from the audio the
    // mixer has taken for this channel, not from the clock; it runs ahead of the loudspeaker by at
    // most the device buffer (1024 frames, about 23 ms). After the last pass it stays at the end of
    // the sound; after stop() it stays where the play was stopped.
    double positionMs() const;
    // All audio the mixer has taken for this play so far, in ms, repeats included (a Music play:
    // only the current pass, from the offset).
    double playedMs() const;

    float volume() const { return volume_; }
    // 0..1 (clamped; NaN counts as 0). Applies at once while playing; the stored value otherwise.
    void setVolume(float volume);

    // True from play() until the mixer is done with the play (ended or stopped).
    bool isPlaying() const;
    // The mixer channel, -1 for a silent play. Diagnostic: the number is reused by later plays.
    int channelNumber() const;

    // Runs on the main thread when the mixer is done with the play (queued by the AudioDevice).
    static void deliverCompletion(const std::shared_ptr<ChannelState>& state);
    // The same as a MainThreadQueue task (its argument is the ChannelState).
    static void deliverCompletionTask(const std::shared_ptr<void>& state);

private:
    std::shared_ptr<ChannelState> state_;
    float volume_;
    bool pooled_ = false;
};

} // namespace engine
