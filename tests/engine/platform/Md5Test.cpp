#include <gtest/gtest.h>

#include <string>
#include <utility>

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
    // Lengths around the block size, where the padding needs one block or two.
    const std::pair<std::size_t, const char*> lengths[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"}, {1000, "cabe45dcc9ae5b66ba86600cca6b8ba8"},
    };
    for (const auto& [n, hex] : lengths) EXPECT_EQ(engine::md5Hex(std::string(n, 'a')), hex) << n << " x 'a'";
    // Embedded NULs count: the digest is of the bytes, not of a C string.
    EXPECT_NE(engine::md5Hex(std::string_view("a\0b", 3)), engine::md5Hex("a"));
}
