#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Frame times such as 1/24 s do not add up exactly; a cycle or a delay that is short of its end by
// less than this counts as reached, so it does not spill over into one extra frame.
constexpr double kTimeEpsilon = 1e-9;

double sanitizeTime(double seconds)
{
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

} // namespace

Tween::Tween(const void* target, double duration, Transition transition)
{
    reset(target, duration, std::move(transition));
}

Tween::Tween(const void* target, double duration, std::string_view transitionName)
{
    reset(target, duration, transitionName);
}

void Tween::reset(const void* target, double duration, Transition transition)
{
    target_ = target;
    transition_ = transition ? std::move(transition) : Transition(Transitions::linear);
    transitionFound_ = true;
    properties_.clear();
    totalTime_ = sanitizeTime(duration);
    currentTime_ = 0.0;
    delay_ = 0.0;
    repeatDelay_ = 0.0;
    progress_ = 0.0;
    repeatCount_ = 1;
    oddCycle_ = false;
    reverse_ = false;
    roundToInt_ = false;
    started_ = false;
    complete_ = false;
    callbacks_.assign(onStart_, nullptr);
    callbacks_.assign(onUpdate_, nullptr);
    callbacks_.assign(onRepeat_, nullptr);
    callbacks_.assign(onComplete_, nullptr);
    next_ = nullptr;
    guard_.reset();
    guarded_ = false;
    ++epoch_;
    ++resets_;
}

void Tween::reset(const void* target, double duration, std::string_view transitionName)
{
    reset(target, duration, Transition(Transitions::linear));
    transitionFound_ = setTransition(transitionName);
}

Tween& Tween::animate(Getter getter, Setter setter, float endValue)
{
    if (!setter)
        return *this;
    Property p;
    p.getter = std::move(getter);
    p.setter = std::move(setter);
    p.end = endValue;
    // Without a getter there is nothing to read; the property starts where it ends.
    if (!p.getter) {
        p.start = endValue;
        p.startKnown = true;
    }
    properties_.push_back(std::move(p));
    return *this;
}

Tween& Tween::animateFromTo(Setter setter, float from, float to)
{
    if (!setter)
        return *this;
    Property p;
    p.setter = std::move(setter);
    p.start = from;
    p.end = to;
    p.startKnown = true;
    properties_.push_back(std::move(p));
    return *this;
}

Tween& Tween::setTransition(Transition transition)
{
    transition_ = transition ? std::move(transition) : Transition(Transitions::linear);
    return *this;
}

bool Tween::setTransition(std::string_view transitionName)
{
    auto curve = Transitions::find(transitionName);
    if (!curve)
        return false;
    transition_ = std::move(*curve);
    return true;
}

Tween& Tween::setDelay(double seconds)
{
    seconds = sanitizeTime(seconds);
    // Only the wait before the start is a delay; part of it may already have passed.
    if (!started_)
        currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}

Tween& Tween::setRepeatCount(int count)
{
    repeatCount_ = count < 0 ? 1 : count;
    return *this;
}

Tween& Tween::setRepeatDelay(double seconds)
{
    repeatDelay_ = sanitizeTime(seconds);
    return *this;
}

Tween& Tween::setReverse(bool reverse)
{
    reverse_ = reverse;
    return *this;
}

Tween& Tween::setRoundToInt(bool round)
{
    roundToInt_ = round;
    return *this;
}

Tween& Tween::setOnStart(Callback callback)
{
    callbacks_.assign(onStart_, std::move(callback));
    return *this;
}

Tween& Tween::setOnUpdate(Callback callback)
{
    callbacks_.assign(onUpdate_, std::move(callback));
    return *this;
}

Tween& Tween::setOnRepeat(Callback callback)
{
    callbacks_.assign(onRepeat_, std::move(callback));
    return *this;
}

Tween& Tween::setOnComplete(Callback callback)
{
    callbacks_.assign(onComplete_, std::move(callback));
    return *this;
}

Tween& Tween::setNextTween(std::shared_ptr<Tween> next)
{
    next_ = std::move(next);
    return *this;
}

Tween& Tween::setGuard(std::weak_ptr<void> guard)
{
    guard_ = std::move(guard);
    guarded_ = true;
    return *this;
}

std::shared_ptr<Animatable> Tween::follower() const
{
    // A tween whose guard expired completes silently and starts nothing after it.
    if (guardExpired())
        return nullptr;
    return next_;
}

void Tween::onRemoved() { ++epoch_; }

double Tween::currentTime() const { return std::max(0.0, currentTime_); }

bool Tween::guardExpired() const { return guarded_ && guard_.expired(); }

void Tween::finishSilently()
{
    complete_ = true;
    ++epoch_;
}


bool Tween::applyProgress(double ratio)
{
    const bool backwards = reverse_ && oddCycle_;
    const double t = backwards ? 1.0 - ratio : ratio;
    const double eased = transition_(t);
    progress_ = eased;

    const std::uint32_t epoch = epoch_;
    const std::uint32_t resets = resets_;
    // Indexed, and the accessors run from locals: an accessor may add properties to this tween
    // (moving the others), remove it from its juggler or reset it. They go back to their property
    // unless it was reset; the update stops when the tween was taken away.
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        if (!properties_[i].startKnown) {
            Getter getter = std::move(properties_[i].getter);
            const float start = getter();
            if (resets_ != resets)
                return false;
            properties_[i].getter = std::move(getter);
            properties_[i].start = start;
            properties_[i].startKnown = true;
            if (epoch_ != epoch)
                return false;
        }
        const Property& p = properties_[i];
        // The ends of a cycle are exact: no rounding error from start + (end - start) * 1.
        float value;
        if (eased == 1.0)
            value = p.end;
        else if (eased == 0.0)
            value = p.start;
        else
            value = static_cast<float>(p.start + (static_cast<double>(p.end) - p.start) * eased);
        if (roundToInt_)
            value = std::round(value);
        Setter setter = std::move(properties_[i].setter);
        setter(value);
        if (resets_ != resets)
            return false;
        properties_[i].setter = std::move(setter);
        if (epoch_ != epoch)
            return false;
    }
    return true;
}

void Tween::advanceTime(double seconds)
{
    if (complete_ || !std::isfinite(seconds) || seconds <= 0.0)
        return;

    const std::uint32_t epoch = epoch_;
    // True when a callback reset the tween or had it removed; the advance then stops at once.
    auto takenAway = [&] { return epoch_ != epoch; };

    double remaining = seconds;
    for (;;) {
        if (guardExpired()) {
            finishSilently();
            return;
        }

        // Time left until the end of this cycle, including any delay still to wait.
        const double rest = totalTime_ - currentTime_;
        double carry = 0.0;
        if (remaining >= rest - kTimeEpsilon) {
            carry = std::max(0.0, remaining - rest);
            currentTime_ = totalTime_;
        } else {
            currentTime_ += remaining;
            if (currentTime_ < -kTimeEpsilon)
                return; // still waiting
            currentTime_ = std::max(0.0, currentTime_);
        }

        if (!started_) {
            started_ = true;
            if (onStart_) {
                callbacks_.invoke(onStart_);
                if (takenAway())
                    return;
                if (guardExpired()) {
                    finishSilently();
                    return;
                }
            }
        }

        const double ratio = totalTime_ > 0.0 ? currentTime_ / totalTime_ : 1.0;
        if (!applyProgress(ratio))
            return;
        if (onUpdate_) {
            callbacks_.invoke(onUpdate_);
            if (takenAway())
                return;
        }

        if (currentTime_ < totalTime_)
            return;

        // End of a cycle.
        if (guardExpired()) {
            finishSilently();
            return;
        }
        if (repeatCount_ == 1) {
            complete_ = true;
            if (onComplete_)
                callbacks_.invoke(onComplete_);
            return;
        }
        if (repeatCount_ > 1)
            --repeatCount_;
        oddCycle_ = !oddCycle_;
        currentTime_ = -repeatDelay_;
        if (onRepeat_) {
            callbacks_.invoke(onRepeat_);
            if (takenAway())
                return;
        }
        // A cycle that takes no time at all would repeat forever within one advance.
        if (carry <= 0.0 || totalTime_ + repeatDelay_ <= 0.0)
            return;
        remaining = carry;
    }
}

} // namespace engine
