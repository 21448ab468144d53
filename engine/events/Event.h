#pragma once

#include "engine/events/EventType.h"

#include <string_view>

namespace engine {

class EventDispatcher;

// A message sent to an EventDispatcher. Events of bubbling type travel from their target up to
// the root of the display list; every listener on the way sees them with its own currentTarget.
class Event {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view TOUCH = "touch";
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    explicit Event(std::string_view type, bool bubbles = false) : typeId_(EventType::of(type)), bubbles_(bubbles) {}
    Event(EventType::Id type, bool bubbles) : typeId_(type), bubbles_(bubbles) {}
    virtual ~Event() = default;

    Event(const Event& o) : typeId_(o.typeId_), bubbles_(o.bubbles_) {}
    Event& operator=(const Event& o) {
        typeId_ = o.typeId_;
        bubbles_ = o.bubbles_;
        return *this;
    }

    std::string_view type() const { return EventType::name(typeId_); }
    EventType::Id typeId() const { return typeId_; }
    bool bubbles() const { return bubbles_; }

    // The object the event was dispatched to, and the object whose listeners run right now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Stops the event from reaching further objects up the chain (the current object's
    // remaining listeners still run); the immediate form stops those too.
    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediatePropagation_ = true; }
    bool propagationStopped() const { return stopsPropagation_; }
    bool immediatePropagationStopped() const { return stopsImmediatePropagation_; }

    // Cancels the default action of the event's sender (e.g. the system's handling of a key).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    // Types are kept as their ids: sending an event allocates nothing and compares no text.
    EventType::Id typeId_;
    bool bubbles_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
    bool defaultPrevented_ = false;
};

} // namespace engine
