#pragma once

#include "engine/events/Event.h"

#include <memory>
#include <vector>

namespace engine {

class EventDispatcher;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

// One finger (or the mouse) on the stage, in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float globalX = 0, globalY = 0;
    float previousGlobalX = 0, previousGlobalY = 0;
    double timestamp = 0; // seconds on the application clock
    int tapCount = 1;
    // The object the touch began on; moved and ended phases are reported to it too.
    std::weak_ptr<EventDispatcher> target;
};

// A bubbling event that carries the touches of one input step.
class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches, double timestamp = 0)
        : Event(Event::TOUCH, true), touches_(std::move(touches)), timestamp_(timestamp) {}

    const std::vector<Touch>& touches() const { return touches_; }
    double timestamp() const { return timestamp_; }

    // The first touch in the phase (any phase when none is given) whose target is `target`
    // or lies inside it; null when there is none.
    const Touch* getTouch(const EventDispatcher* target) const;
    const Touch* getTouch(const EventDispatcher* target, TouchPhase phase) const;
    // Every matching touch, appended to `out`.
    void getTouches(const EventDispatcher* target, std::vector<const Touch*>& out) const;
    // True when at least one touch lies inside the target.
    bool interactsWith(const EventDispatcher* target) const;

private:
    std::vector<Touch> touches_;
    double timestamp_;
};

} // namespace engine
