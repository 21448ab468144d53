#include <gtest/gtest.h>

#include "engine/platform/Md5.h"

TEST(Md5, MatchesKnownDigests) {
    struct Case {
        const char* text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xb1" "and\xc3\xba", "97e5094e8302a2129151f075165779e2"},  // UTF-8 bytes as they are
    };
    for (const auto& c : cases) EXPECT_EQ(engine::md5Hex(c.text), c.hex) << c.text;
    // Embedded NULs count: the digest is of the bytes, not of a C string.
    EXPECT_NE(engine::md5Hex(std::string_view("a\0b", 3)), engine::md5Hex("a"));
}
