#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Turns the bytes of a picture file into a surface. The game ships PNG only, so nothing else is
// tried: bytes without the PNG signature are refused, and so is a header that declares a picture
// wider or taller than `maxSide` pixels, before any pixel memory is allocated. Needs no renderer
// and touches no shared state, so it may run on any thread.
class PngDecode {
public:
    // The largest side the engine accepts when the renderer names no smaller limit.
    static constexpr int kMaxSide = 8192;
    // Picture files above this many bytes are not read at all.
    static constexpr std::size_t kMaxFileBytes = 256u << 20;

    struct Header {
        int width = 0;
        int height = 0;
    };
    // Reads the size from the signature and the IHDR chunk; false when the bytes are not a PNG.
    static bool readHeader(std::span<const std::uint8_t> bytes, Header& out);

    // The decoded picture, or null with a message in `error`.
    static SurfacePtr decode(std::span<const std::uint8_t> bytes, int maxSide = kMaxSide,
                             std::string* error = nullptr);
    // Reads the file (at most kMaxFileBytes) and decodes it; messages name the path.
    static SurfacePtr decodeFile(const std::string& path, int maxSide = kMaxSide, std::string* error = nullptr);
};

} // namespace engine
