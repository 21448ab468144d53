#include "engine/audio/SoundChannel.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelState.h"

#include <cmath>

namespace engine {

namespace {

float clampVolume(float v) {
    if (!(v > 0.0f)) return 0.0f; // also NaN
    return v > 1.0f ? 1.0f : v;
}

} // namespace

SoundChannel::SoundChannel(std::shared_ptr<ChannelState> state, float volume)
    : state_(std::move(state)), volume_(clampVolume(volume)) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    AudioDevice::instance().stop(state_);
}

double SoundChannel::positionMs() const {
    const ChannelState& s = *state_;
    if (s.bytesPerMs <= 0.0 || s.passBytes == 0) return s.offsetMs;
    std::uint64_t done = s.processed.load(std::memory_order_relaxed);
    if (done >= s.totalBytes()) return s.offsetMs + static_cast<double>(s.passBytes) / s.bytesPerMs;
    return s.offsetMs + static_cast<double>(done % s.passBytes) / s.bytesPerMs;
}

double SoundChannel::playedMs() const {
    const ChannelState& s = *state_;
    if (s.bytesPerMs <= 0.0) return 0.0;
    return static_cast<double>(s.processed.load(std::memory_order_relaxed)) / s.bytesPerMs;
}

void SoundChannel::setVolume(float volume) {
    volume_ = clampVolume(volume);
    AudioDevice::instance().setVolume(state_, volume_);
}

bool SoundChannel::isPlaying() const {
    return state_->channel >= 0 && !state_->finished && !state_->stopped;
}

int SoundChannel::channelNumber() const { return state_->channel; }

void SoundChannel::deliverCompletion(const std::shared_ptr<ChannelState>& state) {
    if (!state || state->delivered) return;
    state->delivered = true;
    state->finished = true;
    if (state->stopped || state->stopAllEpoch != AudioDevice::instance().stopAllEpoch()) return;
    // A play the mixer cut short without our stop() (the device closing, say) did not complete.
    if (state->processed.load() < state->totalBytes()) return;
    if (auto owner = state->owner.lock()) owner->dispatchEventWith(Event::SOUND_COMPLETE);
}

} // namespace engine
