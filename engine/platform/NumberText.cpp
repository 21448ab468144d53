#include "engine/platform/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string shortestText(double v) {
    char buf[40];
#if defined(__cpp_lib_to_chars)
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#else
    // The web build's library has no floating-point to_chars: the fewest significant digits that
    // read back exactly give the same digits; up to 17 always do.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
#endif
}

}  // namespace engine
