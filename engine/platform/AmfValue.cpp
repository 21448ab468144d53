/*
 * Implements a tagged value on top of one variant. Reads use get_if, so asking for the wrong kind
 * yields a fallback or a shared empty constant instead of an exception. Writes go the other way:
 * mutableArray and mutableObject replace a value of another kind, and push and set build on them.
 * Objects are vectors of pairs, which keeps insertion order and makes each lookup a linear scan.
 * debugString walks the tree recursively through appendDebug.
 */
#include "engine/platform/AmfValue.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

namespace engine {

namespace {
// Accessors that return references hand these out when there is nothing to refer to, so a caller
// never holds a reference to a temporary.
const AmfValue kUndefined;
const std::string kEmptyString;
const AmfValue::Array kEmptyArray;
const AmfValue::Object kEmptyObject;

void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                // char may be signed: without the cast a byte such as 0xC3 would be negative and
                // be taken for a control character.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void appendDebug(std::string& out, const AmfValue& v) {
    switch (v.type()) {
        case AmfValue::Type::Undefined: out += "undefined"; break;
        case AmfValue::Type::Null: out += "null"; break;
        case AmfValue::Type::Boolean: out += v.asBool() ? "true" : "false"; break;
        case AmfValue::Type::Number: {
            char buf[32];
            // 17 significant digits are enough to tell any two doubles apart. 0.1 therefore prints
            // as 0.10000000000000001, while 3 stays 3.
            std::snprintf(buf, sizeof buf, "%.17g", v.asNumber());
            out += buf;
            break;
        }
        case AmfValue::Type::String: appendQuoted(out, v.asString()); break;
        case AmfValue::Type::Array: {
            out += '[';
            bool first = true;
            for (const auto& item : v.asArray()) {
                if (!first) out += ',';
                first = false;
                appendDebug(out, item);
            }
            out += ']';
            break;
        }
        case AmfValue::Type::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : v.asObject()) {
                if (!first) out += ',';
                first = false;
                appendQuoted(out, key);
                out += ':';
                appendDebug(out, item);
            }
            out += '}';
            break;
        }
    }
}
}  // namespace

bool AmfValue::asBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&data_);
    return b ? *b : fallback;
}

double AmfValue::asNumber(double fallback) const {
    const double* d = std::get_if<double>(&data_);
    return d ? *d : fallback;
}

int AmfValue::asInt(int fallback) const {
    const double* d = std::get_if<double>(&data_);
    if (!d || !std::isfinite(*d)) return fallback;
    // Truncating before the range check lets 2147483647.5 through as 2147483647, while 2147483648
    // gives the fallback. The check has to precede the cast, as converting an out-of-range double
    // to int is undefined.
    const double t = std::trunc(*d);
    if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
        t > static_cast<double>(std::numeric_limits<int>::max()))
        return fallback;
    return static_cast<int>(t);
}

const std::string& AmfValue::asString() const {
    const std::string* s = std::get_if<std::string>(&data_);
    return s ? *s : kEmptyString;
}

const AmfValue::Array& AmfValue::asArray() const {
    const Array* a = std::get_if<Array>(&data_);
    return a ? *a : kEmptyArray;
}

const AmfValue::Object& AmfValue::asObject() const {
    const Object* o = std::get_if<Object>(&data_);
    return o ? *o : kEmptyObject;
}

std::size_t AmfValue::size() const {
    if (const Array* a = std::get_if<Array>(&data_)) return a->size();
    if (const Object* o = std::get_if<Object>(&data_)) return o->size();
    return 0;
}

const AmfValue& AmfValue::operator[](std::size_t index) const {
    const Array* a = std::get_if<Array>(&data_);
    if (!a || index >= a->size()) return kUndefined;
    return (*a)[index];
}

// The pointer leads into the member vector, so adding or erasing members can invalidate it. Null
// means the key is absent, which get can't tell from a member that holds undefined.
const AmfValue* AmfValue::find(std::string_view key) const {
    const Object* o = std::get_if<Object>(&data_);
    if (!o) return nullptr;
    for (const auto& member : *o)
        if (member.first == key) return &member.second;
    return nullptr;
}

const AmfValue& AmfValue::get(std::string_view key) const {
    const AmfValue* v = find(key);
    return v ? *v : kUndefined;
}

// Whatever a value of another kind held is discarded, and references taken from it earlier die
// with it.
AmfValue::Array& AmfValue::mutableArray() {
    if (!isArray()) data_ = Array{};
    return std::get<Array>(data_);
}

AmfValue::Object& AmfValue::mutableObject() {
    if (!isObject()) data_ = Object{};
    return std::get<Object>(data_);
}

// v is a separate object before the vector grows, so pushing an element of this same array works.
void AmfValue::push(AmfValue v) { mutableArray().push_back(std::move(v)); }

// A replaced member keeps its position: setting a, b and then a again leaves a first. Order
// matters beyond output, since operator== compares the member vectors in order.
void AmfValue::set(std::string_view key, AmfValue v) {
    Object& o = mutableObject();
    for (auto& member : o) {
        if (member.first == key) {
            member.second = std::move(v);
            return;
        }
    }
    o.emplace_back(std::string(key), std::move(v));
}

// Removes the first match only. An object built from a list may hold a key twice, and the second
// member then becomes the one find returns.
bool AmfValue::erase(std::string_view key) {
    Object* o = std::get_if<Object>(&data_);
    if (!o) return false;
    for (auto it = o->begin(); it != o->end(); ++it) {
        if (it->first == key) {
            o->erase(it);
            return true;
        }
    }
    return false;
}

std::string AmfValue::debugString() const {
    std::string out;
    appendDebug(out, *this);
    return out;
}

void PrintTo(const AmfValue& v, std::ostream* os) { *os << v.debugString(); }

}  // namespace engine
