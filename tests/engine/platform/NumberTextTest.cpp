#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "engine/platform/NumberText.h"

namespace {
std::string byToChars(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

// The web build writes numbers with printf; they must read as the desktop's to_chars text does.
TEST(NumberText, PrintfFormMatchesToChars) {
    const double cases[] = {0,     500,   10,     1e20,   1e-4,  0.1,     2.5e-7,  142,    1.5, 123456.789,
                            1e15,  1e16,  -7.25,  1e-300, 5e-324, 1.7976931348623157e308, 945.302572663259,
                            1234567, 0.3, 70.71067811865476};
    for (double v : cases) {
        EXPECT_EQ(engine::shortestTextByPrintf(v), byToChars(v)) << v;
        EXPECT_EQ(engine::shortestText(v), byToChars(v)) << v;
    }
    // Magnitudes from 1e-20 to 1e20, as they are, whole and in hundredths.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> exponent(-20, 20);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1);
        for (double w : {v, std::round(v), std::round(v * 100) / 100})
            ASSERT_EQ(engine::shortestTextByPrintf(w), byToChars(w)) << w;
    }
}
