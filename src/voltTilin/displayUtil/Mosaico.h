#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

#include <cstdint>
#include <memory>

namespace volt {

// Tiling of the panel pieces: a picture repeated in tiles of its source size over an area, each
// tile overlapping its neighbour by 2 points; the last tile of a row or column is shortened to
// what remains and its texture cut to the same fraction, so the picture is cropped, not squeezed.
class Mosaico {
public:
    static constexpr float kTraslape = 2;

    // Adds the tiles covering (x, y, w, h) to `destino`, tinted `color`. A missing texture or an
    // empty area adds nothing.
    static void llena(engine::Sprite& destino, const std::shared_ptr<engine::Texture>& textura, float x, float y,
                      float w, float h, std::uint32_t color);
    // One picture at its own size.
    static void pone(engine::Sprite& destino, const std::shared_ptr<engine::Texture>& textura, float x, float y,
                     std::uint32_t color);
};

} // namespace volt
