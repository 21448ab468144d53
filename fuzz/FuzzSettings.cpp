// Fuzz target: the product settings file. Whatever the text, the settings hold usable values: a frame
// rate in range and a fallback key the save store accepts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "util/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const volt::Settings s = volt::Settings::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (s.fps < 1 || s.fps > 240) std::abort();
    if (!volt::Settings::claveRespaldoValida(s.fallbackKey)) std::abort();
    for (const auto& w : s.warnings)
        if (w.empty()) std::abort();
    return 0;
}
