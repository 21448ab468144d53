#pragma once

#include "engine/animation/CallbackRunner.h"

#include "engine/animation/Animatable.h"
#include "engine/animation/Transitions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Animates numeric properties from their current values to end values over a duration, shaped by
// an easing curve. Properties are reached through getter/setter pairs, so a field, a setter or a
// counter all work the same way.
//
// A tween waits for its delay, then reads the start values of its properties (so a property
// changed during the delay starts from its new value) and runs one or more cycles. Between cycles it
// waits repeatDelay; with reverse set, every second cycle runs backwards. An advance that goes past
// the end of a cycle sets the exact end value and carries the rest of the time into the next cycle.
//
// Callbacks may remove the tween from its juggler, reset it or change other objects; the tween
// notices and stops the advance that was running.
class Tween : public Animatable {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;
    using Callback = std::function<void()>;

    // target is only an identity key (Juggler::removeTweens); it may be null and is never touched.
    // An empty transition falls back to linear.
    Tween(const void* target, double duration, Transition transition = Transitions::linear);
    // An unknown curve name falls back to linear; transitionFound() tells whether the name was known.
    Tween(const void* target, double duration, std::string_view transitionName);

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Starts a fresh tween in this object: properties, callbacks, options and time are cleared.
    void reset(const void* target, double duration, Transition transition = Transitions::linear);
    void reset(const void* target, double duration, std::string_view transitionName);

    // Animates a property from the value getter() gives when the tween starts to endValue.
    Tween& animate(Getter getter, Setter setter, float endValue);
    // Animates a property between two fixed values.
    Tween& animateFromTo(Setter setter, float from, float to);

    // Room for this many properties without allocating (pooled tweens).
    void reserveProperties(std::size_t n) { properties_.reserve(n); }

    Tween& setTransition(Transition transition);
    // Keeps the current curve and returns false when the name is unknown.
    bool setTransition(std::string_view transitionName);

    Tween& setDelay(double seconds);
    // Number of cycles; 0 repeats forever. Negative counts are taken as 1.
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double seconds);
    Tween& setReverse(bool reverse);
    Tween& setRoundToInt(bool round);

    Tween& setOnStart(Callback callback);    // once, when the delay is over
    Tween& setOnUpdate(Callback callback);   // after every change of the properties
    Tween& setOnRepeat(Callback callback);   // at the end of every cycle but the last
    Tween& setOnComplete(Callback callback); // at the end of the last cycle

    // Added to the same juggler when this tween completes.
    Tween& setNextTween(std::shared_ptr<Tween> next);

    // Once the guarded object is gone, the tween stops touching its properties and completes
    // without calling any callback or starting its next tween.
    Tween& setGuard(std::weak_ptr<void> guard);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return complete_; }
    std::shared_ptr<Animatable> follower() const override;
    void onRemoved() override;

    const void* target() const { return target_; }
    double totalTime() const { return totalTime_; }
    // Seconds into the current cycle, 0 while waiting for a delay.
    double currentTime() const;
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }
    double repeatDelay() const { return repeatDelay_; }
    bool reverse() const { return reverse_; }
    bool roundToInt() const { return roundToInt_; }
    // The eased progress of the last update: 0 at the start values, 1 at the end values.
    double progress() const { return progress_; }
    bool isComplete() const { return complete_; }
    bool transitionFound() const { return transitionFound_; }
    const std::shared_ptr<Tween>& nextTween() const { return next_; }

private:
    struct Property {
        Getter getter;
        Setter setter;
        float start = 0.0f;
        float end = 0.0f;
        bool startKnown = false;
    };

    // False when an accessor took the tween away (reset or removal).
    bool applyProgress(double ratio);
    bool guardExpired() const;
    void finishSilently();

    const void* target_ = nullptr;
    Transition transition_;
    bool transitionFound_ = true;
    std::vector<Property> properties_;

    double totalTime_ = 0.0;
    double currentTime_ = 0.0; // negative while a delay runs
    double delay_ = 0.0;
    double repeatDelay_ = 0.0;
    double progress_ = 0.0;
    int repeatCount_ = 1;
    bool oddCycle_ = false; // the second, fourth, ... cycle: runs backwards when reverse is set
    bool reverse_ = false;
    bool roundToInt_ = false;
    bool started_ = false;
    bool complete_ = false;

    Callback onStart_;
    Callback onUpdate_;
    Callback onRepeat_;
    Callback onComplete_;
    std::shared_ptr<Tween> next_;

    std::weak_ptr<void> guard_;
    bool guarded_ = false;

    // epoch_ is bumped by reset(), by removal from a juggler and by a silent finish, so that a
    // running advance can tell that a callback has taken the tween away from it; resets_ only by
    // reset(). Both may wrap around.
    std::uint32_t epoch_ = 0;
    std::uint32_t resets_ = 0;

    // The callback slot whose function is running (see invoke) and whether it was assigned meanwhile.
    CallbackRunner callbacks_;
};

} // namespace engine
