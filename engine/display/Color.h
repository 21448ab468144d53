#pragma once

#include <cstdint>

namespace engine {

// 0xRRGGBB colours, as the game writes them.
namespace Color {
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t BLACK = 0x000000;
inline std::uint8_t red(std::uint32_t c) { return (c >> 16) & 0xFF; }
inline std::uint8_t green(std::uint32_t c) { return (c >> 8) & 0xFF; }
inline std::uint8_t blue(std::uint32_t c) { return c & 0xFF; }
inline std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}
// Componentwise product, used to combine a vertex colour with a tint.
inline std::uint32_t multiply(std::uint32_t x, std::uint32_t y) {
    return rgb(std::uint8_t(red(x) * red(y) / 255), std::uint8_t(green(x) * green(y) / 255),
               std::uint8_t(blue(x) * blue(y) / 255));
}
} // namespace Color

} // namespace engine
