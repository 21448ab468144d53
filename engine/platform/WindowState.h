#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The window's size (in windowed mode), whether it was full screen and whether it draws motion
// between gameplay steps, kept between runs as a small text file in the user's data folder:
// "width = N", "height = N", "fullscreen = 0|1", "smooth = 0|1" (missing: on).
struct WindowState {
    static constexpr const char* kFile = "window.cfg";
    static constexpr int kMinSize = 160, kMaxSize = 16384;

    int width = 0, height = 0; // 0: never saved
    bool fullscreen = false;
    bool smooth = true;

    bool hasSize() const { return width > 0 && height > 0; }

    // Unknown lines and values out of range are skipped: the defaults stay.
    static WindowState parse(std::string_view text);
    std::string format() const;
};

} // namespace engine
