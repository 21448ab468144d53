/*
 * Adds up the seconds it is given and runs its function each time the delay is reached, carrying
 * the surplus over to the next wait. A running function may reset or remove the very object that
 * called it, so the callbacks go through a CallbackRunner and an epoch number tells the loop when
 * to stop.
 */
#include "engine/animation/DelayedCall.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Same tolerance as the tweens: a delay short of its end by a rounding error counts as over.
constexpr double kTimeEpsilon = 1e-9;

} // namespace

DelayedCall::DelayedCall(Callback call, double delay, const void* target)
{
    reset(std::move(call), delay, target);
}

void DelayedCall::reset(Callback call, double delay, const void* target)
{
    // Assigned through the runner, because reset may come from inside one of these callbacks; a
    // plain assignment would be overwritten when the running one is put back.
    callbacks_.assign(call_, std::move(call));
    callbacks_.assign(onComplete_, nullptr);
    target_ = target;
    // A negative, infinite or NaN delay becomes zero, which means due at the next advance.
    totalTime_ = std::isfinite(delay) && delay > 0.0 ? delay : 0.0;
    currentTime_ = 0.0;
    repeatCount_ = 1;
    complete_ = false;
    guard_.reset();
    guarded_ = false;
    ++epoch_;
}

DelayedCall& DelayedCall::setRepeatCount(int count)
{
    repeatCount_ = count < 0 ? 1 : count;
    return *this;
}

DelayedCall& DelayedCall::setOnComplete(Callback callback)
{
    callbacks_.assign(onComplete_, std::move(callback));
    return *this;
}

DelayedCall& DelayedCall::setGuard(std::weak_ptr<void> guard)
{
    guard_ = std::move(guard);
    guarded_ = true;
    return *this;
}


void DelayedCall::advanceTime(double seconds)
{
    if (complete_ || !std::isfinite(seconds) || seconds <= 0.0)
        return;

    const std::uint32_t epoch = epoch_;
    currentTime_ += seconds;
    // With a delay of 0.5 and three calls, an advance of 1.2 calls twice and leaves 0.2 waited.
    while (currentTime_ >= totalTime_ - kTimeEpsilon) {
        if (guardExpired()) {
            complete_ = true;
            return;
        }
        currentTime_ = std::max(0.0, currentTime_ - totalTime_);
        const bool last = repeatCount_ == 1;
        // Marked before the call, so a reset made inside it can clear the mark and start again.
        if (last)
            complete_ = true;
        else if (repeatCount_ > 1)
            --repeatCount_;

        callbacks_.invoke(call_);
        // The function reset or removed this object; the state now belongs to a new run, or to
        // none.
        if (epoch_ != epoch)
            return;
        if (last) {
            callbacks_.invoke(onComplete_);
            return;
        }
        // Without a delay a repeating call would never leave this loop; it runs once per advance.
        if (totalTime_ <= 0.0) {
            currentTime_ = 0.0;
            return;
        }
    }
}

} // namespace engine
