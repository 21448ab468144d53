#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

struct ChannelState;

// The one audio output of the application: SDL's audio subsystem plus SDL_mixer, opened at 44.1 kHz
// stereo 16-bit with 32 mixer channels, more allocated when every channel is busy (up to 1024).
//
// Sound::load() opens the device on first use, so game code never has to; the app calls close() at
// shut-down, before SDL_Quit. The device works with any SDL audio driver, including "dummy" (tests)
// and "disk" (SDL writes the mixed output to SDL_DISKAUDIOFILE).
//
// When the device cannot be opened nothing crashes: error() says why, sounds loaded meanwhile are
// silent (Sound::ok() is false) and their play() returns a channel that completes at once.
//
// Threading: every member is for the main thread. Each play carries a mixer effect (Mix_RegisterEffect)
// whose callbacks, which run on SDL's audio thread (or inside a halt on the main thread), count the
// bytes mixed for that play and, when the mixer is done with it, post its completion to
// MainThreadQueue; the completion event is dispatched when the main loop drains the queue. The
// effect's end callback is used rather than Mix_ChannelFinished because it carries the play's own
// state, so a late end can never be taken for a newer play on the same channel number.
class AudioDevice {
public:
    static AudioDevice& instance();

    // Opens the device unless it is open; retries after an earlier failure. True when open.
    bool open();
    // Opens the device on first use only: after a failed attempt it answers false without trying
    // again until close() or open() is called.
    bool ensureOpen();
    // Stops every channel without completion events, closes the mixer and the audio subsystem.
    void close();

    bool isOpen() const { return open_; }

    // Switched off, ensureOpen() answers false without trying (and without a message): runs that
    // produce no sound (headless on the silent driver) decode no sound and open no device. open()
    // still opens it for whoever asks explicitly.
    void setSwitchedOff(bool off) { switchedOff_ = off; }
    bool switchedOff() const { return switchedOff_; }
    // Why the last attempt to open failed; empty while open.
    const std::string& error() const { return error_; }

    // The format the device actually got (SDL may change the rate or channel count).
    int frequency() const { return frequency_; }
    int outputChannels() const { return outputChannels_; }
    std::uint16_t sampleFormat() const { return format_; }
    int frameBytes() const { return frameBytes_; }
    // Open, and in the format a sound or music was loaded for (a device opened again may differ).
    bool plays(int frequency, int outputChannels, std::uint16_t sampleFormat) const {
        return open_ && frequency == frequency_ && outputChannels == outputChannels_ && sampleFormat == format_;
    }
    // The file of a sound or music (`what`: "sound", "music"), once the device is open. Null with
    // `error` set when there is no device or no such file (the file's fault is also printed).
    SDL_RWops* openSource(const std::string& path, const char* what, std::string& error);
    int allocatedChannels() const;

    // Used by Sound and SoundChannel.
    // Starts state->mixChunk() on a free mixer channel at the volume, with state->passes - 1 repeats;
    // fills state->channel. False when nothing could be started; the state is then spent.
    bool start(const std::shared_ptr<ChannelState>& state, float volume);
    // Starts state->music, state->passes times, from state->offsetMs at the volume, in place of the
    // music playing (which ends as stopped). False when it could not start; the state is then spent.
    bool startMusic(const std::shared_ptr<ChannelState>& state, float volume);
    // Where a music play is: read from the stream while it plays, else where it stopped or ended.
    double musicPositionMs(const ChannelState& state) const;
    // Halt or re-volume the channel only while it is still playing this state, never a newer play
    // that reuses the channel number.
    void stop(const std::shared_ptr<ChannelState>& state);
    void setVolume(const std::shared_ptr<ChannelState>& state, float volume);
    // Stops every playing channel; none of them dispatches completion, nor does any play started
    // before the call whose completion is still on its way to the main thread.
    void stopAll();
    // Counts the stopAll() calls; a play remembers the count it started under.
    std::uint64_t stopAllEpoch() const { return stopAllEpoch_; }

    // Waits until the mixer has mixed `ms` more of output than it had at the call (at most 2 s; a
    // device that stops taking sound ends the waiting for good). A headless run with a sound device
    // (one that records what it plays, say) calls it after every frame: it runs many times faster
    // than real time, and without waiting it could end, on a busy machine, before the mixer's thread
    // had mixed any of the sounds of its last frames, or of all of them.
    void stepMixer(double ms);
    // Output the mixer has produced since the device opened, in bytes of the device format.
    std::uint64_t mixedBytes() const { return mixedBytes_.load(std::memory_order_relaxed); }

    // Mixer volume (0..128) for a volume of 0..1; NaN counts as silence.
    static int mixVolume(float volume);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice();
    ~AudioDevice();

    bool owns(const std::shared_ptr<ChannelState>& state) const;
    bool ownsMusic(const ChannelState& state) const;
    // Halts the music this state plays, noting where it was.
    void haltMusic(ChannelState& state);
    int findFreeChannel();

    // Mixer callbacks (audio thread, or the main thread inside a halt; the mixer's lock is held).
    static void onMix(int channel, void* stream, int len, void* udata);
    static void onMixDone(int channel, void* udata);
    // The music stream ended or was halted (audio thread, or the main thread inside a halt).
    static void onMusicDone();
    // Counts the output of every mixing pass (a post effect, on the audio thread).
    static void onPostMix(int channel, void* stream, int len, void* udata);

    bool open_ = false;
    bool switchedOff_ = false;
    std::uint64_t stopAllEpoch_ = 0;
    bool triedAndFailed_ = false;
    std::string error_;
    int frequency_ = 0;
    int outputChannels_ = 0;
    std::uint16_t format_ = 0;
    int frameBytes_ = 0;

    // The play each mixer channel holds, indexed by channel number. Locked by the main thread and by
    // onMixDone; the main thread never calls into the mixer while holding it, because the mixer calls
    // onMixDone with its own lock held.
    mutable std::mutex slotsMutex_;
    std::vector<std::shared_ptr<ChannelState>> slots_;
    // The music play the stream holds, locked the same way.
    std::shared_ptr<ChannelState> music_;

    // Output mixed so far, counted by the audio thread under mixedMutex_, waited for by stepMixer.
    std::atomic<std::uint64_t> mixedBytes_{0};
    std::mutex mixedMutex_;
    std::condition_variable mixedMore_;
    bool steppingOff_ = false; // the device stopped taking sound while waited for
};

} // namespace engine
