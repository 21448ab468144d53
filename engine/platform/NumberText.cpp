#include "engine/platform/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

std::string shortestText(double v) {
#if defined(__cpp_lib_to_chars)
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#else
    return shortestTextByPrintf(v);
#endif
}

std::string shortestTextByPrintf(double v) {
    // The fewest significant digits that read back exactly (17 always do), written fixed or with an
    // exponent, whichever is shorter (fixed on a tie).
    char buf[80];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    const std::string scientific = buf;
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    if (exponent > 60) return scientific;  // the fixed text would be longer (and overflow buf)
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return std::strlen(buf) <= scientific.size() ? std::string(buf) : scientific;
}

}  // namespace engine
