#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/AmfValue.h"

namespace engine {

// Writes AMF 3 values to a byte buffer (see Amf3.h for the rules). Each writeValue call starts with fresh
// reference tables, like one writeObject call on a fresh stream.
class Amf3Writer {
public:
    explicit Amf3Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    // Appends one value. On failure returns false with a message; the buffer may then hold a partial value.
    bool writeValue(const AmfValue& value, std::string& error);

private:
    bool write(const AmfValue& v, int level);
    void writeU29(std::uint32_t v);
    void writeDouble(double d);
    bool writeString(std::string_view s);  // the string form without marker, through the reference table
    bool fail(std::string message);

    std::vector<std::uint8_t>& out_;
    // Views into the value being written, which outlives the call.
    std::unordered_map<std::string_view, std::uint32_t> strings_;
    bool anonymousTraitsWritten_ = false;
    std::string error_;
};

}  // namespace engine
