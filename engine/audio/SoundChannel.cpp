#include "engine/audio/SoundChannel.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelState.h"
#include "engine/platform/MainThreadQueue.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

float clampVolume(float v) {
    if (!(v > 0.0f)) return 0.0f; // also NaN
    return v > 1.0f ? 1.0f : v;
}

constexpr std::size_t kPoolSize = 128;
constexpr std::size_t kMadeAtOnce = 32; // as many as the mixer's first channels

std::vector<std::shared_ptr<SoundChannel>>& pool() {
    // Never destroyed: channels may still be released by other statics at exit.
    static auto* p = [] {
        auto* v = new std::vector<std::shared_ptr<SoundChannel>>();
        v->reserve(kPoolSize);
        return v;
    }();
    return *p;
}

std::shared_ptr<SoundChannel> makePooled(float volume) {
    auto state = std::make_shared<ChannelState>();
    auto c = std::make_shared<SoundChannel>(state, volume);
    state->owner = c;
    return c;
}

} // namespace

std::shared_ptr<SoundChannel> SoundChannel::acquire(float volume) {
    auto& p = pool();
    for (auto& c : p) {
        // Only the pool holds the channel, and only the channel its state (no mixer slot, no
        // completion on its way).
        if (c.use_count() != 1 || c->state_.use_count() != 1) continue;
        c->removeEventListeners();
        c->state_->clear();
        c->state_->owner = c;
        c->volume_ = clampVolume(volume);
        return c;
    }
    // The first play makes a batch, so the first frames of a game do not grow the pool one by one.
    const std::size_t make = p.empty() ? kMadeAtOnce : 1;
    for (std::size_t i = 1; i < make; ++i) {
        p.push_back(makePooled(volume));
        p.back()->pooled_ = true;
    }
    auto c = makePooled(volume);
    if (p.size() < kPoolSize) {
        c->pooled_ = true;
        p.push_back(c);
    }
    return c;
}

std::shared_ptr<SoundChannel> SoundChannel::silent(double offsetMs, float volume) {
    auto channel = acquire(volume);
    const std::shared_ptr<ChannelState>& state = channel->state();
    state->offsetMs = offsetMs;
    state->finished = true;
    state->stopAllEpoch = AudioDevice::instance().stopAllEpoch();
    MainThreadQueue::instance().post(&SoundChannel::deliverCompletionTask, state);
    return channel;
}

SoundChannel::SoundChannel(std::shared_ptr<ChannelState> state, float volume)
    : state_(std::move(state)), volume_(clampVolume(volume)) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    AudioDevice::instance().stop(state_);
}

double SoundChannel::positionMs() const {
    const ChannelState& s = *state_;
    if (s.music || s.musicLengthMs > 0) return AudioDevice::instance().musicPositionMs(s);
    if (s.bytesPerMs <= 0.0 || s.passBytes == 0) return s.offsetMs;
    std::uint64_t done = s.processed.load(std::memory_order_relaxed);
    if (done >= s.totalBytes()) return s.offsetMs + static_cast<double>(s.passBytes) / s.bytesPerMs;
    return s.offsetMs + static_cast<double>(done % s.passBytes) / s.bytesPerMs;
}

double SoundChannel::playedMs() const {
    const ChannelState& s = *state_;
    if (s.music || s.musicLengthMs > 0) return positionMs() - s.offsetMs;
    if (s.bytesPerMs <= 0.0) return 0.0;
    return static_cast<double>(s.processed.load(std::memory_order_relaxed)) / s.bytesPerMs;
}

void SoundChannel::setVolume(float volume) {
    volume_ = clampVolume(volume);
    AudioDevice::instance().setVolume(state_, volume_);
}

bool SoundChannel::isPlaying() const {
    return (state_->channel >= 0 || state_->music) && !state_->finished && !state_->stopped;
}

int SoundChannel::channelNumber() const { return state_->channel; }

void SoundChannel::deliverCompletionTask(const std::shared_ptr<void>& state) {
    deliverCompletion(std::static_pointer_cast<ChannelState>(state));
}

void SoundChannel::deliverCompletion(const std::shared_ptr<ChannelState>& state) {
    if (!state || state->delivered) return;
    state->delivered = true;
    state->finished = true;
    // The mixer is done with the sound: the play does not keep it loaded.
    state->chunk.reset();
    state->view = Mix_Chunk{};
    const bool music = state->music != nullptr;
    state->music.reset();
    if (state->stopped || state->stopAllEpoch != AudioDevice::instance().stopAllEpoch()) return;
    // A play the mixer cut short without our stop() (the device closing, say) did not complete; a
    // music stream ends only when its passes are played or when it is halted, which stops it.
    if (!music && state->processed.load() < state->totalBytes()) return;
    // Only a channel the game still holds reports its end (the pool's own reference does not count).
    if (auto owner = state->owner.lock(); owner && owner.use_count() > (owner->pooled_ ? 2 : 1))
        owner->dispatchEventWith(Event::SOUND_COMPLETE);
}

} // namespace engine
