#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/AmfValue.h"

namespace engine {

struct Amf3EncodeResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

struct Amf3DecodeResult {
    std::vector<AmfValue> values;
    std::string error;  // empty on success; values is then empty
    bool ok() const { return error.empty(); }
};

struct Amf3DecodeOneResult {
    AmfValue value;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The AMF 3 codec.
//
// Encoding: numbers that are integral and fit the 29-bit signed range use the integer marker, every other
// number (including -0, NaN and infinities) the double marker. Strings go through the string reference
// table (the empty string is never referenced), arrays are written dense with an empty associative part,
// objects as anonymous dynamic objects whose traits are written once and referenced afterwards. Values are
// trees, so no object references are written. Encoding fails (with an error, no bytes) for things the format
// or our decoder cannot take back: an object key that is the empty string, a string or array longer than
// 2^28 - 1, or nesting deeper than kMaxDepth.
//
// Decoding accepts what those types need from any AMF 3 writer: string, object and trait references,
// typed objects with sealed members (the class name is dropped, sealed members become ordinary keys
// followed by the dynamic ones), and sign-extended integers. Arrays with a non-empty associative part,
// externalizable objects and the markers for xml, date, byte arrays, vectors and dictionaries are rejected
// with an error that names them. A reference to an object still being read (a cycle) is rejected, since
// the value type is a tree. The decoded output is bounded relative to the input size so that references
// cannot multiply a small input into a huge tree. Duplicate object keys are kept as they come; get()
// answers the first.
class Amf3 {
public:
    static constexpr int kMaxDepth = 256;  // containers nested inside each other, the top value included

    // One value, with its own reference tables.
    static Amf3EncodeResult encode(const AmfValue& value);
    // Several values one after another, each with fresh reference tables.
    static Amf3EncodeResult encodeSequence(const std::vector<AmfValue>& values);

    // Every value of the input, each read with fresh reference tables. Empty input is an empty sequence.
    static Amf3DecodeResult decodeSequence(std::span<const std::uint8_t> bytes);
    // Exactly one value; trailing bytes are an error.
    static Amf3DecodeOneResult decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
