/*
 * Encodes one AmfValue tree as AMF 3 bytes, appended to a buffer the caller owns. writeValue
 * resets the per-value state and starts the recursion in write, which emits a type marker and then
 * the payload through writeU29, writeDouble and writeString. Two pieces of state tie later output
 * to earlier output: the table of strings already written, and the flag saying that the object
 * traits have gone out. Both must follow the order of the bytes exactly, because a reference is
 * only an index counted in that order. A failure travels up as false, with its text in error_.
 */
#include "engine/platform/Amf3Writer.h"

#include <cstring>
#include <cmath>

#include "engine/platform/Amf3.h"

namespace engine {

namespace {
constexpr std::uint8_t kUndefined = 0x00;
constexpr std::uint8_t kNull = 0x01;
constexpr std::uint8_t kFalse = 0x02;
constexpr std::uint8_t kTrue = 0x03;
constexpr std::uint8_t kInteger = 0x04;
constexpr std::uint8_t kDouble = 0x05;
constexpr std::uint8_t kString = 0x06;
constexpr std::uint8_t kArray = 0x09;
constexpr std::uint8_t kObject = 0x0A;

constexpr std::uint32_t kU29Max = 0x1FFFFFFF;
constexpr std::uint32_t kMaxLength = kU29Max >> 1;  // lengths and counts share the U29 with a flag bit
constexpr double kIntMin = -268435456.0;            // -2^28
constexpr double kIntMax = 268435455.0;             //  2^28 - 1

// Inline traits of an anonymous dynamic object: object inline, traits inline, not externalizable,
// dynamic, no sealed members. The class name "" follows.
constexpr std::uint32_t kAnonymousTraitsInline = 0x0B;
// Reference to the first traits of the stream, object inline.
constexpr std::uint32_t kFirstTraitsReference = 0x01;

// The range is that of a signed 29-bit integer. Negative zero takes the double form because an
// integer would lose its sign, and NaN fails the comparisons and goes the same way. 5.0 passes,
// 5.5 does not.
bool fitsInteger(double d) {
    return d >= kIntMin && d <= kIntMax && d == std::trunc(d) && !(d == 0.0 && std::signbit(d));
}
}  // namespace

bool Amf3Writer::writeValue(const AmfValue& value, std::string& error) {
    // The keys are views into the previous value, which may be gone by now, and their indices mean
    // nothing in the new value. out_ is left alone, so values can follow one another in the
    // buffer.
    strings_.clear();
    anonymousTraitsWritten_ = false;
    error_.clear();
    if (!write(value, 0)) {
        error = error_;
        return false;
    }
    return true;
}

bool Amf3Writer::fail(std::string message) {
    error_ = "AMF3 encode: " + std::move(message);
    return false;
}

// Seven bits go into a byte, highest first, and the top bit says that another byte follows. 300
// becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44. The caller must keep v within
// kU29Max, since higher bits are dropped.
void Amf3Writer::writeU29(std::uint32_t v) {
    if (v < 0x80) {
        out_.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out_.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else {
        // A fourth byte is the last one possible and needs no follow-on bit, so it carries eight
        // bits. That is why the shifts are 22, 15 and 8 and not multiples of seven.
        out_.push_back(static_cast<std::uint8_t>(((v >> 22) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
        out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
}

void Amf3Writer::writeDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);  // std::bit_cast is missing from the web build's library
    // Shifting the value gives the most significant byte first on any host. 1.0 comes out as 3F F0
    // and six zero bytes.
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

bool Amf3Writer::writeString(std::string_view s) {
    // The empty string is sent as length 0 with the inline bit set and never enters the table.
    // Counting it there would shift the index of each later string.
    if (s.empty()) {
        writeU29(0x01);
        return true;
    }
    if (auto it = strings_.find(s); it != strings_.end()) {
        // A clear low bit marks a reference, so index 3 goes out as 6.
        writeU29(it->second << 1);
        return true;
    }
    if (s.size() > kMaxLength) return fail("string of " + std::to_string(s.size()) + " bytes is too long");
    // The table can't outgrow 2^28 entries: each entry took at least two bytes of a string that fitted.
    strings_.emplace(s, static_cast<std::uint32_t>(strings_.size()));
    // A set low bit marks an inline string: "abc" is 0x07 and then its three bytes.
    writeU29((static_cast<std::uint32_t>(s.size()) << 1) | 1);
    out_.insert(out_.end(), s.begin(), s.end());
    return true;
}

// Arrays and objects are written out in full each time. Values are held by value and form a tree,
// so there is no shared container to refer back to.
bool Amf3Writer::write(const AmfValue& v, int level) {
    switch (v.type()) {
        case AmfValue::Type::Undefined: out_.push_back(kUndefined); return true;
        case AmfValue::Type::Null: out_.push_back(kNull); return true;
        case AmfValue::Type::Boolean: out_.push_back(v.asBool() ? kTrue : kFalse); return true;
        case AmfValue::Type::Number: {
            const double d = v.asNumber();
            if (fitsInteger(d)) {
                out_.push_back(kInteger);
                // Negative numbers keep the low 29 bits of their two's complement form: -1 becomes
                // 0x1FFFFFFF and is written as FF FF FF FF.
                writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(d)) & kU29Max);
            } else {
                out_.push_back(kDouble);
                writeDouble(d);
            }
            return true;
        }
        case AmfValue::Type::String:
            out_.push_back(kString);
            return writeString(v.asString());
        case AmfValue::Type::Array: {
            // level counts the containers already open around this one. The outermost has level 0,
            // so exactly kMaxDepth nested containers pass, and scalars inside the deepest one are
            // still fine.
            if (level + 1 > Amf3::kMaxDepth) return fail("nesting deeper than " + std::to_string(Amf3::kMaxDepth));
            const auto& items = v.asArray();
            if (items.size() > kMaxLength) return fail("array of " + std::to_string(items.size()) + " items is too long");
            out_.push_back(kArray);
            writeU29((static_cast<std::uint32_t>(items.size()) << 1) | 1);
            writeU29(0x01);  // empty associative part
            for (const auto& item : items)
                if (!write(item, level + 1)) return false;
            return true;
        }
        case AmfValue::Type::Object: {
            if (level + 1 > Amf3::kMaxDepth) return fail("nesting deeper than " + std::to_string(Amf3::kMaxDepth));
            out_.push_back(kObject);
            if (anonymousTraitsWritten_) {
                writeU29(kFirstTraitsReference);
            } else {
                writeU29(kAnonymousTraitsInline);
                writeString("");
                // Set before the members are written: an object nested in this first one comes
                // later in the stream and must already refer to these traits.
                anonymousTraitsWritten_ = true;
            }
            for (const auto& [key, item] : v.asObject()) {
                // The empty string ends the dynamic members, so it can't be a key.
                if (key.empty()) return fail("object key must not be empty");
                // Keys share the reference table with string values, so a key that equals an
                // earlier string value is written as a reference.
                if (!writeString(key) || !write(item, level + 1)) return false;
            }
            writeString("");
            return true;
        }
    }
    return fail("unknown value type");
}

}  // namespace engine
