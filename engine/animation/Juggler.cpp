#include "engine/animation/Juggler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Refuses null, the juggler itself, an object already listed and a juggler that already contains
// this one. A duplicate would be advanced twice per step, and a cycle would make advanceTime
// recurse without end.
bool Juggler::add(std::shared_ptr<Animatable> object)
{
    if (!object || object.get() == this || contains(object))
        return false;
    if (auto* nested = dynamic_cast<Juggler*>(object.get()); nested && nested->reaches(this))
        return false;
    objects_.push_back(std::move(object));
    return true;
}

bool Juggler::remove(const std::shared_ptr<Animatable>& object)
{
    if (!object)
        return false;
    auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end())
        return false;
    dropAt(static_cast<std::size_t>(it - objects_.begin()));
    // Erasing would shift the indices of an advance in progress; in that case the outermost
    // advance erases the empty slots when it ends.
    if (advancing_ == 0)
        compact();
    return true;
}

bool Juggler::contains(const std::shared_ptr<Animatable>& object) const
{
    return object && std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void Juggler::purge()
{
    // Emptied one by one and not just cleared, so that each object hears of its removal and a
    // running advance of it can stop.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        dropAt(i);
    if (advancing_ == 0)
        objects_.clear();
}

void Juggler::removeTweens(const void* target)
{
    // A null target means the tween was made without one. Matching on it would remove all such
    // tweens, whoever owns them.
    if (!target)
        return;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const auto* tween = dynamic_cast<const Tween*>(objects_[i].get());
        if (tween && tween->target() == target)
            dropAt(i);
    }
    if (advancing_ == 0)
        compact();
}

bool Juggler::containsTweens(const void* target) const
{
    if (!target)
        return false;
    return std::any_of(objects_.begin(), objects_.end(), [target](const auto& object) {
        const auto* tween = dynamic_cast<const Tween*>(object.get());
        return tween && tween->target() == target;
    });
}

void Juggler::removeDelayedCalls(const void* target)
{
    // Null is no key here either, since delayed calls may be made without a target.
    if (!target)
        return;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const auto* call = dynamic_cast<const DelayedCall*>(objects_[i].get());
        if (call && call->target() == target)
            dropAt(i);
    }
    if (advancing_ == 0)
        compact();
}

bool Juggler::containsDelayedCalls(const void* target) const
{
    if (!target)
        return false;
    return std::any_of(objects_.begin(), objects_.end(), [target](const auto& object) {
        const auto* call = dynamic_cast<const DelayedCall*>(object.get());
        return call && call->target() == target;
    });
}

namespace {
constexpr std::size_t kPoolSize = 64;
// The whole pool is made with the first tween or delayed call: a set piece that starts a score of
// tweens in one frame, the first time in a game, finds them made.
constexpr std::size_t kMadeAtOnce = kPoolSize;
constexpr std::size_t kPropertiesRoom = 4; // properties a pooled tween has room for
} // namespace

void Juggler::fillPools()
{
    if (poolsFilled_)
        return;
    poolsFilled_ = true;
    tweenPool_.reserve(kPoolSize);
    callPool_.reserve(kPoolSize);
    // Room for every pooled tween and call running at once.
    if (objects_.capacity() < 2 * kPoolSize)
        objects_.reserve(2 * kPoolSize);
    for (std::size_t i = 0; i < kMadeAtOnce; ++i) {
        tweenPool_.push_back(std::make_shared<Tween>(nullptr, 0));
        tweenPool_.back()->reserveProperties(kPropertiesRoom);
        callPool_.push_back(std::make_shared<DelayedCall>(nullptr, 0));
    }
}

std::shared_ptr<Tween> Juggler::tween(const void* target, double duration, Transition transition)
{
    fillPools();
    std::shared_ptr<Tween> t;
    if (!tweenPool_.empty()) {
        t = std::move(tweenPool_.back());
        tweenPool_.pop_back();
        t->reset(target, duration, std::move(transition));
    } else {
        t = std::make_shared<Tween>(target, duration, std::move(transition));
        // With the room of the pooled ones, for its uses once it is pooled too.
        t->reserveProperties(kPropertiesRoom);
    }
    add(t);
    return t;
}

std::shared_ptr<Tween> Juggler::tween(const void* target, double duration, std::string_view transitionName)
{
    fillPools();
    std::shared_ptr<Tween> t;
    if (!tweenPool_.empty()) {
        t = std::move(tweenPool_.back());
        tweenPool_.pop_back();
        t->reset(target, duration, transitionName);
    } else {
        t = std::make_shared<Tween>(target, duration, transitionName);
        t->reserveProperties(kPropertiesRoom);
    }
    add(t);
    return t;
}

// Works like tween, with the pool of delayed calls. The target only serves as a key for
// removeDelayedCalls.
std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delay, const void* target)
{
    fillPools();
    std::shared_ptr<DelayedCall> c;
    if (!callPool_.empty()) {
        c = std::move(callPool_.back());
        callPool_.pop_back();
        c->reset(std::move(call), delay, target);
    } else {
        c = std::make_shared<DelayedCall>(std::move(call), delay, target);
    }
    add(c);
    return c;
}

void Juggler::recycle(std::shared_ptr<Animatable>& object)
{
    // A count of one means that the reference passed in is the last. With a handle still held
    // elsewhere, reuse would turn that holder's object into a different tween or call.
    if (!object || object.use_count() != 1)
        return;
    if (auto* t = dynamic_cast<Tween*>(object.get())) {
        // A full pool leaves the object with the caller, whose reference then frees it.
        if (tweenPool_.size() >= kPoolSize)
            return;
        // Cleared now, so that what its callbacks hold is let go at once.
        t->reset(nullptr, 0);
        tweenPool_.push_back(std::static_pointer_cast<Tween>(std::move(object)));
    } else if (auto* c = dynamic_cast<DelayedCall*>(object.get())) {
        if (callPool_.size() >= kPoolSize)
            return;
        c->reset(nullptr, 0);
        callPool_.push_back(std::static_pointer_cast<DelayedCall>(std::move(object)));
    }
}

void Juggler::advanceTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0)
        return;

    // A callback may drop the last owner of this juggler; stay alive until the loop is done.
    const std::shared_ptr<Juggler> keepAlive = weak_from_this().lock();

    elapsedTime_ += seconds;
    ++advancing_;
    // Objects appended during the loop wait for the next advance. Slots are only emptied, never
    // erased, while advancing, so the indices stay valid.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy and not a reference: a callback may empty this slot or make the vector grow while
        // the object is still running.
        std::shared_ptr<Animatable> object = objects_[i];
        if (!object)
            continue;
        // An object can be finished before its turn comes. It is still dropped, but its follower
        // is not added.
        const bool wasFinished = object->isFinished();
        object->advanceTime(seconds);
        // If the slot no longer holds the object, a callback removed it: no follower is added and
        // nothing is recycled.
        if (!object->isFinished() || objects_[i] != object)
            continue;
        objects_[i] = nullptr;
        // Done before recycle, which resets the object. The follower lands beyond count, so its
        // first advance is the next one.
        if (!wasFinished)
            add(object->follower());
        recycle(object);
    }
    // Advances can nest when a callback advances this juggler again; only the outermost one may
    // erase slots.
    --advancing_;
    if (advancing_ == 0)
        compact();
}

// Counts the filled slots, since emptied ones can remain during an advance.
std::size_t Juggler::size() const
{
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& object) { return object != nullptr; }));
}

void Juggler::dropAt(std::size_t i)
{
    std::shared_ptr<Animatable> object = std::move(objects_[i]);
    objects_[i] = nullptr;
    if (object) {
        object->onRemoved();
        // A tween or call taken off before it finished goes back to the pool too (unless someone
        // still holds it): removing running tweens does not drain the pool.
        recycle(object);
    }
}

void Juggler::compact()
{
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

// Searches nested jugglers to any depth. The search ends because add lets no cycle form.
bool Juggler::reaches(const Juggler* other) const
{
    for (const auto& object : objects_) {
        const auto* nested = dynamic_cast<const Juggler*>(object.get());
        if (nested && (nested == other || nested->reaches(other)))
            return true;
    }
    return false;
}

} // namespace engine
