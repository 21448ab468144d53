#pragma once

#include <cstdint>
#include <memory>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace engine {

class SoundChannel;

// A piece of music, decoded from its file a little at a time while it plays (SDL_mixer's music
// stream), so that a long loop costs neither loading time nor the memory of its decoded samples.
// One music plays at a time: starting one ends the one playing, as stop() would (no completion).
//
// Otherwise it is used as a Sound is: load() never fails outright (ok() false and error() say why,
// and every play is silent), play() returns a SoundChannel that reports its completion the same
// way, and Sound::stopAll() stops it too. Main thread only.
class Music {
public:
    // Opens the file and reads what is needed to play it (the audio device opens on first use).
    static std::shared_ptr<Music> load(const std::string& path);

    bool ok() const { return music_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // Length of one pass in ms; 0 for a silent music.
    double lengthMs() const { return lengthMs_; }

    // Starts a play `offsetMs` into the music (negative or NaN counts as 0), played 1 + repeatCount
    // times (negative counts as 0); the repeats start from the beginning of the music. `volume` is
    // 0..1 (clamped). An offset at or past the end plays nothing and completes at once. The channel's
    // position is the place in the music, read from the stream. Never returns null.
    std::shared_ptr<SoundChannel> play(double offsetMs = 0, int repeatCount = 0, float volume = 1);

    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music();

private:
    Music() = default;

    std::string path_;
    std::string error_;
    std::shared_ptr<Mix_Music> music_;
    double lengthMs_ = 0;
    // The device format when the music was opened: its stream converts to that format.
    int frequency_ = 0;
    int outputChannels_ = 0;
    std::uint16_t format_ = 0;
};

} // namespace engine
