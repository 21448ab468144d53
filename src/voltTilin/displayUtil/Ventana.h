#pragma once

#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace volt {

// A tinted wooden panel of any size, tiled from the nine "tabla_*" pieces: a 24-point frame of
// corners and rails around the centre planks. Flattened into one static drawing unless the caller
// asks otherwise (to add children first and flatten afterwards).
class Ventana : public engine::Sprite {
public:
    static constexpr std::uint32_t kColor = 0xB38801;
    static constexpr float kMarco = 24;

    static std::shared_ptr<Ventana> create(float width, float height, bool isFlat = true,
                                           std::uint32_t color = kColor);

    float anchoPanel() const { return ancho_; }
    float altoPanel() const { return alto_; }
    std::uint32_t color() const { return color_; }

    Ventana(float width, float height, bool isFlat, std::uint32_t color);

private:
    float ancho_, alto_;
    std::uint32_t color_;
};

} // namespace volt
