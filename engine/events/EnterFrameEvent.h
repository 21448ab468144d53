#pragma once

#include "engine/events/Event.h"

namespace engine {

// Sent to every display object on the stage once per frame, before the frame is drawn.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(Event::ENTER_FRAME, false), passedTime_(passedTime) {}
    // Seconds since the previous frame (exactly 1/fps: the application runs a fixed step).
    double passedTime() const { return passedTime_; }
    void setPassedTime(double t) { passedTime_ = t; }

private:
    double passedTime_;
};

} // namespace engine
