#pragma once

#include "engine/events/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

// Registers listeners by event type and calls them when an event is dispatched.
//
// Listeners are identified by the id returned from addEventListener. A listener removed while
// an event is being dispatched is not called any more, one added during a dispatch is called
// from the next dispatch on. Dispatching allocates nothing once the listener lists exist.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    // Hands its listener holders back for reuse (emptied).
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string_view type, Listener listener);
    void removeEventListener(std::string_view type, ListenerId id);
    // Removes every listener of the type, or of every type when the type is empty.
    void removeEventListeners(std::string_view type = {});
    // Room for n listeners, made now: an object that first gets listeners in the frame loop
    // allocates nothing then.
    void reserveListeners(std::size_t n) { entries_.reserve(n); }
    bool hasEventListener(std::string_view type) const { return hasEventListener(EventType::of(type)); }
    bool hasEventListener(EventType::Id type) const;

    // Sends the event to this object and, for bubbling events, to each bubbleParent() in turn.
    void dispatchEvent(Event& event);
    // Convenience for plain events: dispatches a new Event of the type.
    void dispatchEventWith(std::string_view type, bool bubbles = false);

    // The next object up the bubbling chain (the display list parent for display objects).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // True when `other` is this object or lies below it on the bubbling chain.
    bool isAncestorOf(const EventDispatcher* other) const;

protected:
    // Called when the object gets its first listener of a type (`listening` true) or loses its
    // last one (false).
    virtual void listeningChanged(EventType::Id type, bool listening) {}

private:
    // One list for every type: objects have few listeners, and a listener of a new type then
    // needs no list of its own.
    struct Entry {
        EventType::Id type;
        ListenerId id;
        std::shared_ptr<Listener> fn;
        bool alive;
    };

    int aliveOf(EventType::Id type) const;
    void kill(Entry& entry);
    void invokeListeners(Event& event);
    void compact();

    std::vector<Entry> entries_;
    int dispatching_ = 0;
    bool dirty_ = false;
    ListenerId nextId_ = 1;
};

} // namespace engine
