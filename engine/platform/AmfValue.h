#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A value of the AMF3 object model as far as the game needs it: undefined, null, booleans, numbers
// (always doubles here; the encoder picks the integer form when it fits), strings, dense arrays and
// anonymous objects. Objects keep their members in insertion order so that encoding is deterministic.
//
// The read accessors never fail: asking a value for the wrong kind gives a neutral answer (0, false,
// an empty string, an empty list, an undefined value), so code reading a save can check once and then
// read without guarding every step.
class AmfValue {
public:
    enum class Type { Undefined, Null, Boolean, Number, String, Array, Object };

    using Array = std::vector<AmfValue>;
    using Member = std::pair<std::string, AmfValue>;
    using Object = std::vector<Member>;

    AmfValue() = default;  // undefined
    AmfValue(std::nullptr_t) : data_(Null{}) {}
    AmfValue(bool b) : data_(b) {}
    AmfValue(double d) : data_(d) {}
    AmfValue(float f) : data_(static_cast<double>(f)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    AmfValue(T n) : data_(static_cast<double>(n)) {}
    AmfValue(std::string s) : data_(std::move(s)) {}
    AmfValue(std::string_view s) : data_(std::string(s)) {}
    AmfValue(const char* s) : data_(std::string(s ? s : "")) {}
    AmfValue(Array a) : data_(std::move(a)) {}
    AmfValue(Object o) : data_(std::move(o)) {}

    static AmfValue undefined() { return AmfValue(); }
    static AmfValue null() { return AmfValue(nullptr); }
    static AmfValue array(std::initializer_list<AmfValue> items = {}) { return AmfValue(Array(items)); }
    static AmfValue object(std::initializer_list<Member> members = {}) { return AmfValue(Object(members)); }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0.0) const;
    // The number truncated toward zero, or the fallback when it is not a finite number in int range.
    int asInt(int fallback = 0) const;
    const std::string& asString() const;  // empty when not a string
    const Array& asArray() const;         // empty when not an array
    const Object& asObject() const;       // empty when not an object

    // Number of array elements or object members; 0 for every other kind.
    std::size_t size() const;

    // Array element, or an undefined value when out of range or not an array.
    const AmfValue& operator[](std::size_t index) const;
    // Object member (the first with that key), or an undefined value when absent or not an object.
    const AmfValue& get(std::string_view key) const;
    const AmfValue& operator[](std::string_view key) const { return get(key); }
    const AmfValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    // Mutable views. Calling them on a value of another kind first turns it into an empty array/object.
    Array& mutableArray();
    Object& mutableObject();
    // Appends to an array (turning this value into one if needed).
    void push(AmfValue v);
    // Replaces the value of an existing key in place, or appends a new member (turning this value into
    // an object if needed).
    void set(std::string_view key, AmfValue v);
    bool erase(std::string_view key);

    friend bool operator==(const AmfValue& a, const AmfValue& b) { return a.data_ == b.data_; }

    // Short human-readable form for logs and test failures, e.g. {"a":1,"b":[true,"x"]}.
    std::string debugString() const;

private:
    struct Null {
        friend bool operator==(Null, Null) { return true; }
    };
    // The alternative order matches Type.
    std::variant<std::monostate, Null, bool, double, std::string, Array, Object> data_;
};

void PrintTo(const AmfValue& v, std::ostream* os);  // readable gtest output

}  // namespace engine
