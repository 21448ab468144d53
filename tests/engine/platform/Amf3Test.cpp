#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Amf3.h"

using engine::Amf3;
using engine::AmfValue;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes encoded(const AmfValue& v) {
    auto r = Amf3::encode(v);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.bytes;
}

AmfValue decoded(const Bytes& bytes) {
    auto r = Amf3::decode(bytes);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

std::string decodeError(const Bytes& bytes) {
    auto r = Amf3::decode(bytes);
    EXPECT_FALSE(r.ok()) << "decoded to " << r.value.debugString();
    return r.error;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// n arrays each holding the next, the innermost one empty.
Bytes nestedArrays(int n) {
    Bytes out;
    for (int i = 0; i < n - 1; ++i) out.insert(out.end(), {0x09, 0x03, 0x01});
    out.insert(out.end(), {0x09, 0x01, 0x01});
    return out;
}

AmfValue nestedValue(int n) {
    AmfValue v = AmfValue::array();
    for (int i = 1; i < n; ++i) v = AmfValue::array({v});
    return v;
}

// A value with every kind, repeated strings and keys, and nested objects sharing traits.
AmfValue saveLike() {
    return AmfValue::object({
        {"scores", AmfValue::array({AmfValue::array({1200.5, 800, 0}), AmfValue::array({-3, 268435455, 268435456})})},
        {"items", AmfValue::array({"s_vacia", "c_vacia", "s_vacia", ""})},
        {"flags", AmfValue::object({{"tutorial", true}, {"muted", false}, {"items", AmfValue::null()}})},
        {"nested", AmfValue::array({AmfValue::object({{"id", "s_vacia"}}), AmfValue::object({{"id", "x"}, {"u", AmfValue()}})})},
        {"key", "ñandú"},
    });
}

}  // namespace

// Numbers: the integer marker with its 1- to 4-byte U29 forms at each boundary, doubles outside the
// 29-bit range or with a fraction or a sign on zero.
TEST(Amf3, NumbersUseTheIntegerFormOnlyInside29Bits) {
    struct Case {
        double value;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x04, 0x00}},
        {0x7F, {0x04, 0x7F}},
        {0x80, {0x04, 0x81, 0x00}},
        {0x3FFF, {0x04, 0xFF, 0x7F}},
        {0x4000, {0x04, 0x81, 0x80, 0x00}},
        {0x1FFFFF, {0x04, 0xFF, 0xFF, 0x7F}},
        {0x200000, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {0x0FFFFFFF, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {-268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {268435456, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {-268435457, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {-0.0, {0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encoded(c.value), c.bytes);
        const AmfValue back = decoded(c.bytes);
        ASSERT_TRUE(back.isNumber());
        EXPECT_EQ(back.asNumber(), c.value);
        EXPECT_EQ(std::signbit(back.asNumber()), std::signbit(c.value));
    }
    // Writers may use the long forms for small numbers, and the sign bit 28 extends.
    EXPECT_EQ(decoded({0x04, 0x80, 0x80, 0x80, 0x05}).asNumber(), 5);
    EXPECT_EQ(decoded({0x04, 0xFF, 0xFF, 0xFF, 0xFE}).asNumber(), -2);
    EXPECT_TRUE(std::isnan(decoded(encoded(std::nan(""))).asNumber()));
}

TEST(Amf3, ScalarsHaveOneByteMarkers) {
    EXPECT_EQ(encoded(AmfValue()), Bytes{0x00});
    EXPECT_EQ(encoded(AmfValue::null()), Bytes{0x01});
    EXPECT_EQ(encoded(false), Bytes{0x02});
    EXPECT_EQ(encoded(true), Bytes{0x03});
    EXPECT_TRUE(decoded({0x00}).isUndefined());
    EXPECT_TRUE(decoded({0x01}).isNull());
    EXPECT_EQ(decoded({0x02}), AmfValue(false));
    EXPECT_EQ(decoded({0x03}), AmfValue(true));
}

TEST(Amf3, StringsGoThroughTheReferenceTableExceptTheEmptyOne) {
    EXPECT_EQ(encoded(""), (Bytes{0x06, 0x01}));
    EXPECT_EQ(encoded("abc"), (Bytes{0x06, 0x07, 'a', 'b', 'c'}));
    // Second "ab" is reference 0; the two empty strings are both written inline.
    const Bytes bytes{0x09, 0x09, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00, 0x06, 0x01, 0x06, 0x01};
    const AmfValue value = AmfValue::array({"ab", "ab", "", ""});
    EXPECT_EQ(encoded(value), bytes);
    EXPECT_EQ(decoded(bytes), value);
    // Keys share the table with values.
    EXPECT_EQ(encoded(AmfValue::object({{"ab", "ab"}})), (Bytes{0x0A, 0x0B, 0x01, 0x05, 'a', 'b', 0x06, 0x00, 0x01}));
    // Lengths above 63 need a two-byte U29; bytes are kept as they are (UTF-8 untouched).
    const std::string longText(100, 'z');
    const Bytes longBytes = encoded(longText);
    EXPECT_EQ(Bytes(longBytes.begin(), longBytes.begin() + 3), (Bytes{0x06, 0x81, 0x49}));
    EXPECT_EQ(decoded(longBytes).asString(), longText);
    EXPECT_EQ(decoded(encoded("ñandú")).asString(), "ñandú");
}

TEST(Amf3, ObjectsAreAnonymousAndReuseTheirTraits) {
    const AmfValue value = AmfValue::object({{"a", 1}, {"b", AmfValue::object({{"a", true}})}, {"c", AmfValue::array()}});
    const Bytes bytes{0x0A, 0x0B, 0x01,                   // inline dynamic traits, class ""
                      0x03, 'a', 0x04, 0x01,              // a: 1
                      0x03, 'b', 0x0A, 0x01,              // b: object with traits reference 0
                      0x00, 0x03, 0x01,                   //    "a" (string ref 0): true, end
                      0x03, 'c', 0x09, 0x01, 0x01,        // c: empty dense array
                      0x01};                              // end
    EXPECT_EQ(encoded(value), bytes);
    EXPECT_EQ(decoded(bytes), value);
    // Member order is insertion order, not sorted.
    const AmfValue back = decoded(encoded(AmfValue::object({{"z", 1}, {"a", 2}})));
    EXPECT_EQ(back.asObject()[0].first, "z");
}

TEST(Amf3, SequenceValuesEachStartWithFreshTables) {
    const std::vector<AmfValue> values{"ab", AmfValue::object({{"ab", 1}}), "ab"};
    const Bytes bytes{0x06, 0x05, 'a', 'b',                               // "ab"
                      0x0A, 0x0B, 0x01, 0x05, 'a', 'b', 0x04, 0x01, 0x01,  // traits and "ab" inline again
                      0x06, 0x05, 'a', 'b'};
    auto enc = Amf3::encodeSequence(values);
    ASSERT_TRUE(enc.ok()) << enc.error;
    EXPECT_EQ(enc.bytes, bytes);
    auto dec = Amf3::decodeSequence(bytes);
    ASSERT_TRUE(dec.ok()) << dec.error;
    EXPECT_EQ(dec.values, values);

    // A second value may not reach back into the first one's tables.
    for (const Bytes& bad : {Bytes{0x06, 0x05, 'a', 'b', 0x06, 0x00},                 // string ref
                             Bytes{0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x01, 0x01},         // traits ref
                             Bytes{0x09, 0x01, 0x01, 0x09, 0x00}}) {                  // object ref
        auto r = Amf3::decodeSequence(bad);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.values.empty());
        EXPECT_NE(r.error.find("out of range"), std::string::npos) << r.error;
    }
    EXPECT_TRUE(Amf3::decodeSequence({}).ok());
    EXPECT_NE(decodeError({0x01, 0x01}).find("trailing"), std::string::npos);
}

TEST(Amf3, DecodesWhatOtherWritersProduce) {
    // Typed objects: class "P" with sealed x, y; the second one references the traits.
    EXPECT_EQ(decoded({0x09, 0x05, 0x01,
                       0x0A, 0x23, 0x03, 'P', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02,
                       0x0A, 0x01, 0x04, 0x03, 0x04, 0x04}),
              AmfValue::array({AmfValue::object({{"x", 1}, {"y", 2}}), AmfValue::object({{"x", 3}, {"y", 4}})}));
    // Sealed and dynamic members together.
    EXPECT_EQ(decoded({0x0A, 0x1B, 0x03, 'P', 0x03, 'x', 0x04, 0x01, 0x03, 'z', 0x04, 0x05, 0x01}),
              AmfValue::object({{"x", 1}, {"z", 5}}));
    // Object references copy the earlier value (the array is reference 0, the object 1).
    EXPECT_EQ(decoded({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x02}),
              AmfValue::array({AmfValue::object({{"a", 1}}), AmfValue::object({{"a", 1}})}));
    EXPECT_EQ(decoded({0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02}),
              AmfValue::array({AmfValue::array(), AmfValue::array()}));
}

TEST(Amf3, RoundTripsARichValue) {
    const AmfValue value = saveLike();
    EXPECT_EQ(decoded(encoded(value)), value);
    auto seq = Amf3::encodeSequence({value, value, 7});
    ASSERT_TRUE(seq.ok());
    auto back = Amf3::decodeSequence(seq.bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.values, (std::vector<AmfValue>{value, value, 7}));
}

TEST(Amf3, EveryTruncationFailsCleanly) {
    const Bytes bytes = encoded(saveLike());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto r = Amf3::decode(std::span(bytes.data(), n));
        EXPECT_FALSE(r.ok()) << "prefix of " << n << " bytes decoded";
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(Amf3, CorruptBytesNeverReadOutOfBounds) {
    // Under the sanitizers this catches any stray read; the answer just has to be consistent.
    const Bytes good = encoded(saveLike());
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (std::uint8_t b : {0x00, 0x01, 0x06, 0x09, 0x0A, 0x7F, 0x80, 0xFF}) {
            Bytes bad = good;
            bad[i] = b;
            auto r = Amf3::decodeSequence(bad);
            EXPECT_EQ(r.ok(), r.error.empty());
            if (!r.ok()) {
                EXPECT_TRUE(r.values.empty());
            }
        }
    }
}

TEST(Amf3, MalformedInputIsRejectedWithAReason) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"string ref", {0x06, 0x02}, "string reference 1 out of range"},
        {"object ref", {0x09, 0x03, 0x01, 0x09, 0x04}, "object reference 2 out of range"},
        {"cycle", {0x09, 0x03, 0x01, 0x09, 0x00}, "cyclic"},
        {"traits ref", {0x0A, 0x05}, "traits reference 1 out of range"},
        {"associative array", {0x09, 0x01, 0x03, 'k', 0x04, 0x01, 0x01}, "associative"},
        {"externalizable", {0x0A, 0x07, 0x03, 'E'}, "externalizable object of class \"E\""},
        {"xml-doc", {0x07, 0x01}, "unsupported marker xml-doc"},
        {"date", {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, "unsupported marker date"},
        {"xml", {0x0B, 0x01}, "unsupported marker xml"},
        {"byte array", {0x0C, 0x01}, "unsupported marker byte-array"},
        {"vector int", {0x0D, 0x01, 0x00}, "unsupported marker vector-int"},
        {"vector uint", {0x0E, 0x01, 0x00}, "unsupported marker vector-uint"},
        {"vector double", {0x0F, 0x01, 0x00}, "unsupported marker vector-double"},
        {"vector object", {0x10, 0x01, 0x00, 0x01}, "unsupported marker vector-object"},
        {"dictionary", {0x11, 0x01, 0x00}, "unsupported marker dictionary"},
        {"unknown", {0x12}, "unknown marker 0x12"},
        // Lengths and counts far beyond the input fail before anything is reserved.
        {"string length", {0x06, 0xBF, 0xFF, 0xFF, 0xFF, 'a'}, "truncated"},
        {"array count", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01, 0x01}, "truncated"},
        {"sealed count", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01, 0x01}, "truncated"},
        {"empty", {}, "truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(decodeError(c.bytes).find(c.message), std::string::npos) << decodeError(c.bytes);
    }
}

TEST(Amf3, NestingIsBoundedTheSameWayBothWays) {
    EXPECT_EQ(decoded(nestedArrays(Amf3::kMaxDepth)), nestedValue(Amf3::kMaxDepth));
    EXPECT_NE(decodeError(nestedArrays(Amf3::kMaxDepth + 1)).find("nesting"), std::string::npos);
    EXPECT_NE(decodeError(nestedArrays(100000)).find("nesting"), std::string::npos);
    EXPECT_TRUE(Amf3::encode(nestedValue(Amf3::kMaxDepth)).ok());
    auto deep = Amf3::encode(nestedValue(Amf3::kMaxDepth + 1));
    EXPECT_FALSE(deep.ok());
    EXPECT_TRUE(deep.bytes.empty());

    // A reference to a tall value counts its full height where it is used: [deep, [ref deep]].
    Bytes refDeep = concat({{0x09, 0x05, 0x01}, nestedArrays(Amf3::kMaxDepth - 1), {0x09, 0x03, 0x01, 0x09, 0x02}});
    EXPECT_NE(decodeError(refDeep).find("nesting"), std::string::npos);
}

TEST(Amf3, ReferencesCannotExpandIntoAHugeTree) {
    // Element k is an array of two references to element k-1: 2^40 nodes from ~200 bytes.
    const int levels = 40;
    Bytes bytes{0x09, static_cast<std::uint8_t>(((levels + 1) << 1) | 1), 0x01, 0x09, 0x01, 0x01};
    for (int k = 1; k <= levels; ++k) {
        const auto ref = static_cast<std::uint8_t>(k << 1);  // element k-1 is object k in the table
        bytes.insert(bytes.end(), {0x09, 0x05, 0x01, 0x09, ref, 0x09, ref});
    }
    EXPECT_NE(decodeError(bytes).find("size limit"), std::string::npos);

    // The same with a long string referenced many times.
    Bytes strings{0x09, 0x83, 0x86, 0x51, 0x01, 0x06, 0x82, 0x80, 0x01};  // 25000 elements, a 16384-byte string first
    strings.resize(strings.size() + 16384, 'x');
    for (int i = 1; i < 25000; ++i) strings.insert(strings.end(), {0x06, 0x00});
    EXPECT_NE(decodeError(strings).find("size limit"), std::string::npos);
}

TEST(Amf3, EncoderRefusesWhatCannotBeReadBack) {
    auto r = Amf3::encode(AmfValue::object({{"a", 1}, {"", 2}}));
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("key"), std::string::npos);
    EXPECT_TRUE(r.bytes.empty());
    auto seq = Amf3::encodeSequence({1, AmfValue::object({{"", 1}})});
    EXPECT_FALSE(seq.ok());
    EXPECT_TRUE(seq.bytes.empty());
}

TEST(AmfValue, AccessorsAnswerNeutrallyForOtherKinds) {
    const AmfValue v = AmfValue::object({{"n", 2.9}, {"s", "x"}, {"a", AmfValue::array({1, 2})}, {"n", 5}});
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(v["n"].asNumber(), 2.9);  // the first of duplicate keys
    EXPECT_EQ(v["n"].asInt(), 2);
    EXPECT_EQ(v["a"][1].asNumber(), 2);
    EXPECT_TRUE(v["a"][2].isUndefined());
    EXPECT_TRUE(v["missing"]["deeper"][0].isUndefined());
    EXPECT_EQ(v["s"].asNumber(-1), -1);
    EXPECT_EQ(v["n"].asString(), "");
    EXPECT_TRUE(v["s"].asArray().empty());
    EXPECT_EQ(AmfValue(1e300).asInt(7), 7);
    EXPECT_FALSE(v.has("x"));
}

TEST(AmfValue, SetReplacesInPlaceAndMutatorsConvert) {
    AmfValue v = AmfValue::object({{"a", 1}, {"b", 2}});
    v.set("a", "one");
    v.set("c", 3);
    EXPECT_EQ(v, AmfValue::object({{"a", "one"}, {"b", 2}, {"c", 3}}));
    EXPECT_TRUE(v.erase("b"));
    EXPECT_FALSE(v.erase("b"));
    AmfValue n = 4;
    n.push("x");
    EXPECT_EQ(n, AmfValue::array({"x"}));
    EXPECT_EQ(AmfValue::object({{"k", AmfValue::array({true, AmfValue::null(), "q\""})}}).debugString(),
              "{\"k\":[true,null,\"q\\\"\"]}");
}
