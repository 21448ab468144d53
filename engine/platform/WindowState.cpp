/*
 * Reads and writes the window settings as "key = value" lines, skipping whatever can't be read so
 * that a damaged file still gives usable defaults.
 */
#include "engine/platform/WindowState.h"

#include <charconv>

namespace engine {

namespace {
// Dropping '\r' as well lets text with Windows line endings parse.
std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The number must take up all of `s`: "800px" stops at 'p' and fails, as do an empty value and one
// too large for int.
bool toInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

WindowState WindowState::parse(std::string_view text) {
    WindowState w;
    int width = 0, height = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // A last line without a newline is still read; the emptied view then ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto eq = line.find('=');
        if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        int v = 0;
        if (!toInt(value, v)) continue;
        if (key == "width") width = v;
        else if (key == "height") height = v;
        else if (key == "fullscreen") w.fullscreen = v != 0;
        else if (key == "smooth") w.smooth = v != 0;
    }
    // A size is taken only as a pair within bounds.
    if (width >= kMinSize && width <= kMaxSize && height >= kMinSize && height <= kMaxSize) {
        // Otherwise both stay 0 and hasSize() is false, so "width = 800" alone changes nothing.
        w.width = width;
        w.height = height;
    }
    return w;
}

std::string WindowState::format() const {
    return "width = " + std::to_string(width) + "\nheight = " + std::to_string(height) +
           "\nfullscreen = " + (fullscreen ? "1" : "0") + "\nsmooth = " + (smooth ? "1" : "0") + "\n";
}

} // namespace engine
