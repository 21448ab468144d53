#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Advances a set of animatables: tweens, delayed calls, clips, other jugglers. Objects that finish
// are dropped after the advance in which they finish (a finished tween's next tween is added then).
//
// Callbacks run from inside advanceTime may add and remove objects, remove the object that is
// running, or purge the juggler. An object added during an advance is first advanced by the next
// one; an object removed during an advance is not advanced again. A juggler that is owned by a
// shared_ptr stays alive until its advance returns even if a callback drops the last owner.
class Juggler : public Animatable, public std::enable_shared_from_this<Juggler> {
public:
    Juggler() = default;
    ~Juggler() override = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Fails for null, for an object that is already here, and for a juggler that is this one or
    // that contains it (directly or through nested jugglers), which would advance in a loop.
    bool add(std::shared_ptr<Animatable> object);
    bool remove(const std::shared_ptr<Animatable>& object);
    bool contains(const std::shared_ptr<Animatable>& object) const;
    // Removes every object.
    void purge();

    // Tweens and delayed calls by their target key. A null key matches nothing.
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;
    void removeDelayedCalls(const void* target);
    bool containsDelayedCalls(const void* target) const;

    // Creates a tween, adds it and returns it for setting up. Tweens and delayed calls made here are
    // taken from a pool of finished ones that nobody else holds, so the frame loop can make them
    // without touching the heap.
    std::shared_ptr<Tween> tween(const void* target, double duration, Transition transition = Transitions::linear);
    // An unknown curve name gives a linear tween (see Tween::transitionFound).
    std::shared_ptr<Tween> tween(const void* target, double duration, std::string_view transitionName);
    // Creates a delayed call, adds it and returns it.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delay, const void* target = nullptr);

    void advanceTime(double seconds) override;

    // Total seconds advanced so far.
    double elapsedTime() const { return elapsedTime_; }
    // Number of objects held.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // Makes the pooled tweens and delayed calls now (else with the first one asked for), so that
    // the first tween of a frame loop allocates nothing either.
    void fillPools();

private:
    // Detaches the object in slot i; during an advance the slot stays (empty) so indices hold.
    void dropAt(std::size_t i);
    void compact();
    bool reaches(const Juggler* other) const;
    // Keeps a finished tween or delayed call that nobody else holds for reuse.
    void recycle(std::shared_ptr<Animatable>& object);
    std::vector<std::shared_ptr<Animatable>> objects_;
    std::vector<std::shared_ptr<Tween>> tweenPool_;
    std::vector<std::shared_ptr<DelayedCall>> callPool_;
    bool poolsFilled_ = false;
    double elapsedTime_ = 0.0;
    int advancing_ = 0; // depth of advanceTime calls running on this juggler
};

} // namespace engine
