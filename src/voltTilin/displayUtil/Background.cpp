/*
 * Fills itself with one tinted, repeated texture, using the stage size read at construction.
 */
#include "voltTilin/displayUtil/Background.h"

#include "VoltMain.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Mosaico.h"

namespace volt {

std::shared_ptr<Background> Background::create(std::uint32_t color) { return std::make_shared<Background>(color); }

Background::Background(std::uint32_t color) {
    Mosaico::llena(*this, Arte::assets().getTexture("tabla_center"), 0, 0, float(VoltMain::screenWidth),
                   float(VoltMain::screenHeight), color);
    // Comes last because the tiles must be in place before they are flattened.
    flatten();
}

} // namespace volt
