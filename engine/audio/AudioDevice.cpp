#include "engine/audio/AudioDevice.h"

#include "engine/audio/ChannelState.h"
#include "engine/audio/SoundChannel.h"
#include "engine/platform/MainThreadQueue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 1024;
constexpr auto kStepWait = std::chrono::seconds(2);

} // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    // The mixer posts completions to the queue until the device closes, so the queue must outlive us:
    // constructing it first makes it destroyed after us.
    MainThreadQueue::instance();
}

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::ensureOpen() {
    if (open_) return true;
    if (switchedOff_) {
        error_ = "audio: switched off";
        return false;
    }
    if (triedAndFailed_) return false;
    return open();
}

bool AudioDevice::open() {
    if (open_) return true;
    triedAndFailed_ = false;
    error_.clear();

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("audio: cannot start SDL audio: ") + SDL_GetError();
        triedAndFailed_ = true;
        std::fprintf(stderr, "%s\n", error_.c_str());
        return false;
    }
    // MP3 support is loaded on demand by the mixer; without it WAV still works and MP3 files fail to
    // load with their own message.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
        error_ = std::string("audio: cannot open the audio device: ") + Mix_GetError();
        triedAndFailed_ = true;
        std::fprintf(stderr, "%s\n", error_.c_str());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    frequency_ = freq;
    outputChannels_ = channels;
    format_ = format;
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;

    Mix_HookMusicFinished(&AudioDevice::onMusicDone);
    mixedBytes_ = 0;
    steppingOff_ = false;
    Mix_RegisterEffect(MIX_CHANNEL_POST, &AudioDevice::onPostMix, nullptr, nullptr);

    int allocated = Mix_AllocateChannels(kInitialChannels);
    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        slots_.assign(static_cast<std::size_t>(allocated), nullptr);
    }
    open_ = true;
    return true;
}

void AudioDevice::close() {
    if (!open_) return;
    stopAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    triedAndFailed_ = false;

    // Every halted play has left its slot through onMixDone; whatever remains is released here,
    // outside the lock (releasing a chunk calls into the mixer).
    std::vector<std::shared_ptr<ChannelState>> leftovers;
    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        leftovers.swap(slots_);
        leftovers.push_back(std::move(music_));
        music_.reset();
    }
    for (auto& s : leftovers)
        if (s) s->finished = true;
}

int AudioDevice::allocatedChannels() const {
    std::lock_guard<std::mutex> lock(slotsMutex_);
    return static_cast<int>(slots_.size());
}

int AudioDevice::mixVolume(float volume) {
    if (!(volume > 0.0f)) return 0; // also NaN
    if (volume >= 1.0f) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

int AudioDevice::findFreeChannel() {
    std::size_t count;
    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        count = slots_.size();
    }
    for (std::size_t i = 0; i < count; ++i) {
        bool taken;
        {
            std::lock_guard<std::mutex> lock(slotsMutex_);
            taken = slots_[i] != nullptr;
        }
        // A channel nobody of ours holds may still be busy with a play started outside this class.
        if (!taken && Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
    }
    if (count >= static_cast<std::size_t>(kMaxChannels)) return -1;

    int wanted = static_cast<int>(count) * 2;
    if (wanted > kMaxChannels) wanted = kMaxChannels;
    if (wanted < kInitialChannels) wanted = kInitialChannels;
    int got = Mix_AllocateChannels(wanted);
    if (got <= static_cast<int>(count)) return -1;
    std::lock_guard<std::mutex> lock(slotsMutex_);
    slots_.resize(static_cast<std::size_t>(got));
    return static_cast<int>(count);
}

bool AudioDevice::start(const std::shared_ptr<ChannelState>& state, float volume) {
    if (!open_ || !state || !state->chunk) return false;
    int channel = findFreeChannel();
    if (channel < 0) {
        std::fprintf(stderr, "audio: every one of the %d mixer channels is busy\n", kMaxChannels);
        return false;
    }

    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        slots_[static_cast<std::size_t>(channel)] = state;
    }
    state->channel = channel;

    // The byte counter goes on before the play starts, so the mixer's first block is counted too.
    // The channel is idle, so starting it does not clear its effects (only a busy channel's are).
    if (Mix_RegisterEffect(channel, &AudioDevice::onMix, &AudioDevice::onMixDone, state.get()) == 0) {
        std::fprintf(stderr, "audio: cannot watch channel %d: %s\n", channel, Mix_GetError());
        std::shared_ptr<ChannelState> undo;
        {
            std::lock_guard<std::mutex> lock(slotsMutex_);
            undo.swap(slots_[static_cast<std::size_t>(channel)]);
        }
        state->channel = -1;
        return false;
    }
    Mix_Volume(channel, mixVolume(volume));
    int loops = static_cast<int>(state->passes - 1);
    if (Mix_PlayChannel(channel, state->mixChunk(), loops) < 0) {
        std::fprintf(stderr, "audio: cannot play on channel %d: %s\n", channel, Mix_GetError());
        // Unregistering runs onMixDone, which empties the slot and posts the task; the play never
        // started, so that task must not report completion. The state is spent: the caller plays
        // silence with a fresh one.
        state->stopped = true;
        Mix_UnregisterEffect(channel, &AudioDevice::onMix);
        return false;
    }
    return true;
}

bool AudioDevice::owns(const std::shared_ptr<ChannelState>& state) const {
    if (!open_ || !state || state->channel < 0) return false;
    std::lock_guard<std::mutex> lock(slotsMutex_);
    auto i = static_cast<std::size_t>(state->channel);
    return i < slots_.size() && slots_[i] == state;
}

bool AudioDevice::ownsMusic(const ChannelState& state) const {
    if (!open_ || !state.music) return false;
    std::lock_guard<std::mutex> lock(slotsMutex_);
    return music_.get() == &state;
}

void AudioDevice::haltMusic(ChannelState& state) {
    const double seconds = Mix_GetMusicPosition(state.music.get());
    state.musicStoppedAtMs = seconds >= 0 ? std::min(seconds * 1000.0, state.musicLengthMs) : state.offsetMs;
    // Runs onMusicDone, which empties the slot and posts the (stopped) completion.
    Mix_HaltMusic();
    // The stream is done with it: it goes now, not whenever the completion is delivered.
    state.music.reset();
}

bool AudioDevice::startMusic(const std::shared_ptr<ChannelState>& state, float volume) {
    if (!open_ || !state || !state->music) return false;
    std::shared_ptr<ChannelState> playing;
    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        playing = music_;
    }
    // Starting a music replaces the one playing without telling its end: it is stopped here instead.
    if (playing) stop(playing);
    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        music_ = state;
    }
    Mix_VolumeMusic(mixVolume(volume));
    // For the mixer 1 loop, like 0, is a single pass; above that the count of passes.
    const int loops = static_cast<int>(std::min<std::uint64_t>(state->passes, 65535));
    if (Mix_FadeInMusicPos(state->music.get(), loops, 0, state->offsetMs / 1000.0) != 0) {
        std::fprintf(stderr, "audio: cannot play music: %s\n", Mix_GetError());
        state->stopped = true;
        std::lock_guard<std::mutex> lock(slotsMutex_);
        if (music_ == state) music_.reset();
        return false;
    }
    return true;
}

double AudioDevice::musicPositionMs(const ChannelState& state) const {
    if (state.musicStoppedAtMs >= 0) return state.musicStoppedAtMs;
    if (state.finished) return state.musicLengthMs;
    if (!ownsMusic(state)) return state.offsetMs;
    const double seconds = Mix_GetMusicPosition(state.music.get());
    return seconds >= 0 ? std::min(seconds * 1000.0, state.musicLengthMs) : state.offsetMs;
}

void AudioDevice::stop(const std::shared_ptr<ChannelState>& state) {
    if (!state) return;
    if (state->music) {
        const bool owned = ownsMusic(*state);
        state->stopped = true;
        if (owned) haltMusic(*state);
        return;
    }
    state->stopped = true;
    // Between the check and the halt the channel can only finish (plays start on this thread), and
    // halting an idle channel does nothing.
    if (owns(state)) Mix_HaltChannel(state->channel);
}

void AudioDevice::setVolume(const std::shared_ptr<ChannelState>& state, float volume) {
    if (state && state->music) {
        if (ownsMusic(*state)) Mix_VolumeMusic(mixVolume(volume));
        return;
    }
    if (owns(state)) Mix_Volume(state->channel, mixVolume(volume));
}

void AudioDevice::stopAll() {
    ++stopAllEpoch_;
    if (!open_) return;
    std::shared_ptr<ChannelState> music;
    {
        std::lock_guard<std::mutex> lock(slotsMutex_);
        for (auto& s : slots_)
            if (s) s->stopped = true;
        music = music_;
    }
    Mix_HaltChannel(-1);
    if (music) {
        music->stopped = true;
        haltMusic(*music);
    }
}

SDL_RWops* AudioDevice::openSource(const std::string& path, const char* what, std::string& error) {
    if (!ensureOpen()) {
        error = path + ": no sound (" + error_ + ")";
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = path + ": cannot open " + what + ": " + SDL_GetError();
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    return file;
}

void AudioDevice::stepMixer(double ms) {
    if (!open_ || steppingOff_ || !(ms > 0.0)) return;
    const double target = static_cast<double>(mixedBytes()) + ms * frequency_ / 1000.0 * frameBytes_;
    bool mixed;
    {
        std::unique_lock<std::mutex> lock(mixedMutex_);
        mixed = mixedMore_.wait_for(lock, kStepWait, [&] { return static_cast<double>(mixedBytes()) >= target; });
    }
    if (!mixed) {
        std::fprintf(stderr, "audio: the device has stopped taking sound; the run goes on without waiting for it\n");
        steppingOff_ = true;
    }
}

void AudioDevice::onPostMix(int, void*, int len, void*) {
    if (len <= 0) return;
    AudioDevice& device = instance();
    {
        std::lock_guard<std::mutex> lock(device.mixedMutex_);
        device.mixedBytes_.fetch_add(static_cast<std::uint64_t>(len), std::memory_order_relaxed);
    }
    device.mixedMore_.notify_one();
}

void AudioDevice::onMix(int, void*, int len, void* udata) {
    auto* state = static_cast<ChannelState*>(udata);
    if (len > 0) state->processed.fetch_add(static_cast<std::uint64_t>(len), std::memory_order_relaxed);
}

void AudioDevice::onMixDone(int channel, void* udata) {
    auto* raw = static_cast<ChannelState*>(udata);
    raw->finished = true;

    AudioDevice& device = instance();
    std::shared_ptr<ChannelState> state;
    {
        std::lock_guard<std::mutex> lock(device.slotsMutex_);
        auto i = static_cast<std::size_t>(channel);
        if (channel >= 0 && i < device.slots_.size() && device.slots_[i].get() == raw)
            state.swap(device.slots_[i]);
    }
    if (!state) return;
    // The state is released on the main thread, never here: releasing its chunk calls into the mixer.
    MainThreadQueue::instance().post(&SoundChannel::deliverCompletionTask, std::move(state));
}

void AudioDevice::onMusicDone() {
    AudioDevice& device = instance();
    std::shared_ptr<ChannelState> state;
    {
        std::lock_guard<std::mutex> lock(device.slotsMutex_);
        state.swap(device.music_);
    }
    if (!state) return;
    state->finished = true;
    MainThreadQueue::instance().post(&SoundChannel::deliverCompletionTask, std::move(state));
}

} // namespace engine
