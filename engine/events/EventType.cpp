#include "engine/events/EventType.h"

#include "engine/events/Event.h"

#include <deque>
#include <string>

namespace engine {

namespace {

// The built-in names, in the order of their ids.
constexpr const std::string_view* kBuiltIn[] = {
    &Event::ADDED,      &Event::ADDED_TO_STAGE, &Event::REMOVED,  &Event::REMOVED_FROM_STAGE,
    &Event::ENTER_FRAME, &Event::COMPLETE,      &Event::TRIGGERED, &Event::TOUCH,
    &Event::KEY_DOWN,   &Event::KEY_UP,         &Event::ACTIVATE, &Event::DEACTIVATE,
    &Event::RESIZE,     &Event::SOUND_COMPLETE,
};
constexpr std::size_t kBuiltInCount = sizeof(kBuiltIn) / sizeof(kBuiltIn[0]);

struct Table {
    // A deque keeps every stored name where it is while the table grows.
    std::deque<std::string> names;
    Table() {
        for (auto* n : kBuiltIn) names.emplace_back(*n);
    }
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

EventType::Id EventType::of(std::string_view name) {
    // The constants of Event are single objects, so their text is recognised by its address.
    for (std::size_t i = 0; i < kBuiltInCount; ++i)
        if (name.data() == kBuiltIn[i]->data() && name.size() == kBuiltIn[i]->size()) return Id(i);
    Table& t = table();
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return Id(i);
    t.names.emplace_back(name);
    return Id(t.names.size() - 1);
}

std::string_view EventType::name(Id id) {
    Table& t = table();
    return id < t.names.size() ? std::string_view(t.names[id]) : std::string_view();
}

} // namespace engine
