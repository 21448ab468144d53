#pragma once

#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace volt {

// The full-screen backdrop of the menu screens: the centre planks tiled over the whole logical
// stage, tinted, flattened.
class Background : public engine::Sprite {
public:
    static constexpr std::uint32_t kColor = 0x664D01;

    static std::shared_ptr<Background> create(std::uint32_t color = kColor);
    explicit Background(std::uint32_t color);
};

} // namespace volt
