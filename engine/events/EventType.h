#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Event types by number: every type name is given a small id the first time it is seen, so that
// events and listener lists compare types as integers, never as text.
//
// Ids are handed out on the main thread (where every event is sent); the names stay valid for the
// whole run.
class EventType {
public:
    using Id = std::uint16_t;

    // The id of a name, given one when the name is new. The built-in names of Event are known
    // from the start and found without comparing text.
    static Id of(std::string_view name);
    // The name of an id (empty for an id nobody was given).
    static std::string_view name(Id id);
};

} // namespace engine
