#pragma once

#include "engine/animation/CallbackRunner.h"

#include "engine/animation/Animatable.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Calls a function once the delay has passed, optionally several times (each after another delay).
// An advance longer than several delays makes all the calls that fell into it.
class DelayedCall : public Animatable {
public:
    using Callback = std::function<void()>;

    // target is an identity key for Juggler::removeDelayedCalls; it may be null and is never touched.
    DelayedCall(Callback call, double delay, const void* target = nullptr);

    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    // Starts afresh: the repeat count, the completion callback and the guard are cleared.
    void reset(Callback call, double delay, const void* target = nullptr);

    // Number of calls; 0 calls forever. Negative counts are taken as 1.
    DelayedCall& setRepeatCount(int count);
    // Called after the last call.
    DelayedCall& setOnComplete(Callback callback);
    // Once the guarded object is gone, the call completes without calling anything.
    DelayedCall& setGuard(std::weak_ptr<void> guard);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return complete_; }
    void onRemoved() override { ++epoch_; }

    const void* target() const { return target_; }
    // Seconds waited since the last call (or the start).
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }
    int repeatCount() const { return repeatCount_; }
    bool isComplete() const { return complete_; }

private:
    bool guardExpired() const { return guarded_ && guard_.expired(); }

    Callback call_;
    Callback onComplete_;
    const void* target_ = nullptr;
    double totalTime_ = 0.0;
    double currentTime_ = 0.0;
    int repeatCount_ = 1;
    bool complete_ = false;
    std::weak_ptr<void> guard_;
    bool guarded_ = false;
    std::uint32_t epoch_ = 0; // bumped by reset and removal, see Tween
    // The function running (see Tween::invoke) and whether its slot was assigned meanwhile.
    CallbackRunner callbacks_;
};

} // namespace engine
