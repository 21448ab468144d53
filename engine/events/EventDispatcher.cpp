#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <deque>

namespace engine {

EventDispatcher::TypeList* EventDispatcher::findList(EventType::Id type) {
    for (auto& l : lists_)
        if (l.type == type) return &l;
    return nullptr;
}

const EventDispatcher::TypeList* EventDispatcher::findList(EventType::Id type) const {
    for (const auto& l : lists_)
        if (l.type == type) return &l;
    return nullptr;
}

ListenerId EventDispatcher::addEventListener(std::string_view typeName, Listener listener) {
    const EventType::Id type = EventType::of(typeName);
    TypeList* list = findList(type);
    if (!list) {
        lists_.push_back(TypeList{type, {}, 0, 0, false});
        list = &lists_.back();
    }
    ListenerId id = nextId_++;
    list->entries.push_back(Entry{id, std::make_shared<Listener>(std::move(listener)), true});
    if (++list->alive == 1) listeningChanged(type, true);
    return id;
}

void EventDispatcher::kill(TypeList& list, Entry& entry) {
    if (!entry.alive) return;
    entry.alive = false;
    list.dirty = true;
    if (--list.alive == 0) listeningChanged(list.type, false);
}

void EventDispatcher::removeEventListener(std::string_view typeName, ListenerId id) {
    TypeList* list = findList(EventType::of(typeName));
    if (!list) return;
    for (auto& e : list->entries)
        if (e.id == id) kill(*list, e);
    if (list->dispatching == 0) compact(*list);
}

void EventDispatcher::removeEventListeners(std::string_view typeName) {
    const EventType::Id type = typeName.empty() ? EventType::Id(0) : EventType::of(typeName);
    for (auto& l : lists_) {
        if (!typeName.empty() && l.type != type) continue;
        for (auto& e : l.entries) kill(l, e);
        if (l.dispatching == 0) compact(l);
    }
}

bool EventDispatcher::hasEventListener(EventType::Id type) const {
    const TypeList* list = findList(type);
    return list && list->alive > 0;
}

void EventDispatcher::compact(TypeList& list) {
    if (!list.dirty) return;
    list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(),
                                      [](const Entry& e) { return !e.alive; }),
                       list.entries.end());
    list.dirty = false;
}

bool EventDispatcher::isAncestorOf(const EventDispatcher* other) const {
    for (const EventDispatcher* o = other; o; o = o->bubbleParent())
        if (o == this) return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& event) {
    // The list is located by index because a listener may add new types, which can move lists_.
    std::size_t listIndex = lists_.size();
    const EventType::Id type = event.typeId();
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i].type == type) {
            listIndex = i;
            break;
        }
    }
    if (listIndex == lists_.size()) return;

    event.currentTarget_ = this;
    lists_[listIndex].dispatching++;
    const std::size_t count = lists_[listIndex].entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        TypeList& list = lists_[listIndex];
        if (!list.entries[i].alive) continue;
        // Hold the callable so that a listener that removes itself stays valid while it runs.
        std::shared_ptr<Listener> fn = list.entries[i].fn;
        (*fn)(event);
        if (event.immediatePropagationStopped()) break;
    }
    TypeList& list = lists_[listIndex];
    if (--list.dispatching == 0) compact(list);
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keep this object alive while its listeners run, in case one of them releases it.
    std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();

    event.target_ = this;
    event.stopsPropagation_ = false;
    event.stopsImmediatePropagation_ = false;

    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }

    // The chain is fixed before the first listener runs, so reparenting during the dispatch
    // does not change who hears this event.
    // A deque: growing it for a nested dispatch keeps the outer dispatch's chain where it is.
    thread_local std::deque<std::vector<std::shared_ptr<EventDispatcher>>> chainPool;
    thread_local std::size_t depth = 0;
    if (chainPool.size() <= depth) chainPool.resize(depth + 1);
    auto& chain = chainPool[depth];
    chain.clear();
    for (EventDispatcher* o = this; o; o = o->bubbleParent()) {
        auto sp = o->weak_from_this().lock();
        if (!sp) {
            // Not owned by a shared_ptr (stack or member object): alias a non-owning pointer.
            sp = std::shared_ptr<EventDispatcher>(std::shared_ptr<EventDispatcher>(), o);
        }
        chain.push_back(std::move(sp));
    }
    ++depth;
    for (auto& o : chain) {
        o->invokeListeners(event);
        if (event.propagationStopped()) break;
    }
    --depth;
    chain.clear();
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles) {
    Event e(type, bubbles);
    dispatchEvent(e);
}

} // namespace engine
