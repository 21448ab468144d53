#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {
constexpr std::size_t kRoom = 4;       // entries an object gets room for at once
constexpr std::size_t kSpares = 256;   // emptied listener holders kept for reuse, for every object

// Holders of removed listeners, emptied and shared by every dispatcher (main thread only): adding
// and removing a listener in the frame loop allocates nothing.
std::vector<std::shared_ptr<Listener>>& spares() {
    static auto* s = [] {
        auto* v = new std::vector<std::shared_ptr<Listener>>();
        v->reserve(kSpares);
        for (std::size_t i = 0; i < kSpares / 4; ++i) v->push_back(std::make_shared<Listener>());
        return v;
    }();
    return *s;
}
} // namespace

EventDispatcher::~EventDispatcher() {
    // A round that goes takes no holders with it: the next one's listeners added in the frame loop
    // find spares as the first round's did. The list is taken out first: a listener's captures may
    // let go of something that removes a listener of this object as it goes.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries) {
        if (!e.fn || e.fn.use_count() != 1) continue;
        *e.fn = nullptr;
        if (auto& spare = spares(); spare.size() < kSpares) spare.push_back(std::move(e.fn));
    }
}

int EventDispatcher::aliveOf(EventType::Id type) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.alive && e.type == type) ++n;
    return n;
}

ListenerId EventDispatcher::addEventListener(std::string_view typeName, Listener listener) {
    const EventType::Id type = EventType::of(typeName);
    const bool first = aliveOf(type) == 0;
    std::shared_ptr<Listener> fn;
    if (auto& spare = spares(); !spare.empty()) {
        fn = std::move(spare.back());
        spare.pop_back();
        *fn = std::move(listener);
    } else {
        fn = std::make_shared<Listener>(std::move(listener));
    }
    if (entries_.capacity() == 0) entries_.reserve(kRoom);
    ListenerId id = nextId_++;
    entries_.push_back(Entry{type, id, std::move(fn), true});
    if (first) listeningChanged(type, true);
    return id;
}

void EventDispatcher::kill(Entry& entry) {
    if (!entry.alive) return;
    entry.alive = false;
    dirty_ = true;
    if (aliveOf(entry.type) == 0) listeningChanged(entry.type, false);
}

void EventDispatcher::removeEventListener(std::string_view typeName, ListenerId id) {
    const EventType::Id type = EventType::of(typeName);
    // By index: a hook may add listeners, which can move the entries.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id && entries_[i].type == type) kill(entries_[i]);
    if (dispatching_ == 0) compact();
}

void EventDispatcher::removeEventListeners(std::string_view typeName) {
    const EventType::Id type = typeName.empty() ? EventType::Id(0) : EventType::of(typeName);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (typeName.empty() || entries_[i].type == type) kill(entries_[i]);
    if (dispatching_ == 0) compact();
}

bool EventDispatcher::hasEventListener(EventType::Id type) const { return aliveOf(type) > 0; }

void EventDispatcher::compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.alive) {
            if (out != i) entries_[out] = std::move(e);
            ++out;
            continue;
        }
        // A holder nobody is running any more is emptied (its captures let go) and kept.
        if (e.fn && e.fn.use_count() == 1) {
            *e.fn = nullptr;
            if (auto& spare = spares(); spare.size() < kSpares) spare.push_back(std::move(e.fn));
        }
        e.fn.reset();
    }
    entries_.resize(out);
}

bool EventDispatcher::isAncestorOf(const EventDispatcher* other) const {
    for (const EventDispatcher* o = other; o; o = o->bubbleParent())
        if (o == this) return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& event) {
    const EventType::Id type = event.typeId();
    event.currentTarget_ = this;
    ++dispatching_;
    // Listeners added meanwhile (appended) wait for the next dispatch; entries are indexed because
    // adding may move them, and removed ones stay in place until the outermost dispatch is done.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || entries_[i].type != type) continue;
        // Hold the callable so that a listener that removes itself stays valid while it runs.
        std::shared_ptr<Listener> fn = entries_[i].fn;
        (*fn)(event);
        if (event.immediatePropagationStopped()) break;
    }
    if (--dispatching_ == 0) compact();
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
