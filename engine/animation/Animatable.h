#pragma once

#include <memory>

namespace engine {

// Anything a juggler can advance. Owned through std::shared_ptr; a juggler keeps the objects it
// advances alive and drops the ones that report they are finished.
class Animatable {
public:
    virtual ~Animatable() = default;

    // Moves the object forward by the given number of seconds.
    virtual void advanceTime(double seconds) = 0;

    // True once the object has nothing more to do. A juggler removes a finished object right after
    // the advance in which it finished.
    virtual bool isFinished() const { return false; }

    // An object that a juggler should add to itself when this one finishes (a chained tween).
    virtual std::shared_ptr<Animatable> follower() const { return nullptr; }

    // Called by a juggler that drops this object before it finished (remove, purge, removeTweens).
    // A running advance of the object stops after the callback that caused the removal.
    virtual void onRemoved() {}
};

} // namespace engine
