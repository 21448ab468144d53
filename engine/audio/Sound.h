#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class SoundChannel;

// A sound decoded into memory (WAV or MP3, through SDL_mixer), ready to be played any number of times
// at once.
//
// load() never fails outright: a missing or broken file, or an audio device that cannot be opened
// (see AudioDevice), gives a silent Sound with ok() false and error() saying why, whose play() returns
// a channel that completes at once. So game code can play whatever it loaded without checking.
// Like the rest of the audio module, it is used from the main thread only.
class Sound {
public:
    // Decodes the whole file now, opening the audio device on first use.
    static std::shared_ptr<Sound> load(const std::string& path);

    bool ok() const { return chunk_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // Length of one pass from the start, in ms; 0 for a silent sound.
    double lengthMs() const;

    // Starts a play `offsetMs` into the sound (aligned down to a sample frame; negative or NaN counts
    // as 0), played 1 + repeatCount times, each repeat starting at the offset again (negative counts
    // as 0; music uses a large count such as 50), at `volume` 0..1 (clamped). The PCM is not copied
    // for an offset: the play reads the loaded buffer from the offset on, and keeps it alive.
    // An offset at or past the end plays nothing and completes at once. Never returns null.
    std::shared_ptr<SoundChannel> play(double offsetMs = 0, int repeatCount = 0, float volume = 1);

    // Stops every channel of the application; no channel made before the call dispatches completion
    // afterwards (not even one that had just ended, nor a silent one).
    static void stopAll();

    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

private:
    Sound() = default;

    std::string path_;
    std::string error_;
    std::shared_ptr<Mix_Chunk> chunk_;
    // The device format the chunk was decoded to.
    int frequency_ = 0;
    int outputChannels_ = 0;
    std::uint16_t format_ = 0;
    int frameBytes_ = 0;
};

} // namespace engine
