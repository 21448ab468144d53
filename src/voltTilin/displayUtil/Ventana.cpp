/*
 * Assembles a panel from nine textures, all placed from the clamped size and the frame width. The
 * centre and four rails are tiled first and the corners go on last, over the rail ends; flattening
 * comes after every piece is in.
 */
#include "voltTilin/displayUtil/Ventana.h"

#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Mosaico.h"

#include <algorithm>

namespace volt {

std::shared_ptr<Ventana> Ventana::create(float width, float height, bool isFlat, std::uint32_t color) {
    return std::make_shared<Ventana>(width, height, isFlat, color);
}

// Sizes are raised to at least 48, so the right and bottom corners never start before the left and
// top ones end their frame. At 48 x 48 the centre and rails are empty and add nothing; at 200 x
// 100 the centre is 152 x 52.
Ventana::Ventana(float width, float height, bool isFlat, std::uint32_t color)
    : ancho_(std::max(width, 2 * kMarco)), alto_(std::max(height, 2 * kMarco)), color_(color) {
    auto& a = Arte::assets();
    const float w = ancho_, h = alto_, m = kMarco;
    Mosaico::llena(*this, a.getTexture("tabla_center"), m, m, w - 2 * m, h - 2 * m, color);
    Mosaico::llena(*this, a.getTexture("tabla_top"), m, 0, w - 2 * m, m, color);
    Mosaico::llena(*this, a.getTexture("tabla_bottom"), m, h - m, w - 2 * m, m, color);
    Mosaico::llena(*this, a.getTexture("tabla_left"), 0, m, m, h - 2 * m, color);
    Mosaico::llena(*this, a.getTexture("tabla_right"), w - m, m, m, h - 2 * m, color);
    Mosaico::pone(*this, a.getTexture("tabla_topleft"), 0, 0, color);
    Mosaico::pone(*this, a.getTexture("tabla_topright"), w - m, 0, color);
    Mosaico::pone(*this, a.getTexture("tabla_bottomleft"), 0, h - m, color);
    Mosaico::pone(*this, a.getTexture("tabla_bottomright"), w - m, h - m, color);
    if (isFlat) flatten();
}

} // namespace volt
