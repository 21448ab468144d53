#include "engine/platform/FrameClock.h"

namespace engine {

FrameClock::FrameClock(int stepsPerSecond, std::uint64_t ticksPerSecond, int maxStepsPerAdvance)
    : stepsPerSecond_(stepsPerSecond > 0 ? stepsPerSecond : 1),
      ticksPerSecond_(ticksPerSecond > 0 ? ticksPerSecond : 1),
      maxSteps_(maxStepsPerAdvance > 0 ? maxStepsPerAdvance : 1) {}

int FrameClock::advance(std::uint64_t ticks) {
    // More than a few seconds at once is a stall whatever the counter: keep the product small.
    const std::uint64_t cap = ticksPerSecond_ * 4;
    if (ticks > cap) ticks = cap;
    pending_ += ticks * std::uint64_t(stepsPerSecond_);
    std::uint64_t due = pending_ / ticksPerSecond_;
    pending_ -= due * ticksPerSecond_;
    if (due > std::uint64_t(maxSteps_)) {
        dropped_ += due - std::uint64_t(maxSteps_);
        due = std::uint64_t(maxSteps_);
    }
    return int(due);
}

double FrameClock::alpha() const { return double(pending_) / double(ticksPerSecond_); }

} // namespace engine
