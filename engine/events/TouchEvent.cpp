/*
 * Answers which touches of the event concern a display object. Each query walks the stored touches
 * in order and matches by ancestry, not by position.
 */
#include "engine/events/TouchEvent.h"

#include "engine/events/EventDispatcher.h"

namespace engine {

namespace {
bool touchInside(const Touch& t, const EventDispatcher* target) {
    // A touch whose target has since been destroyed matches nothing.
    auto sp = t.target.lock();
    return sp && target && target->isAncestorOf(sp.get());
}
} // namespace

const Touch* TouchEvent::getTouch(const EventDispatcher* target) const {
    for (const auto& t : touches_)
        if (touchInside(t, target)) return &t;
    return nullptr;
}

const Touch* TouchEvent::getTouch(const EventDispatcher* target, TouchPhase phase) const {
    for (const auto& t : touches_)
        if (t.phase == phase && touchInside(t, target)) return &t;
    return nullptr;
}

// The pointers lead into this event's own list and must not outlive it.
void TouchEvent::getTouches(const EventDispatcher* target, std::vector<const Touch*>& out) const {
    for (const auto& t : touches_)
        if (touchInside(t, target)) out.push_back(&t);
}

bool TouchEvent::interactsWith(const EventDispatcher* target) const {
    return getTouch(target) != nullptr;
}

} // namespace engine
