#include "voltClasico/items/Cactus.h"

namespace volt {

Cactus::Cactus() {
    ponImagen("p_cactus");
    setPivotY(50);
}

std::optional<BonusResult> Cactus::bonus(double, double, Nave&) {
    toma(false);
    cuenta();
    suena("cactus");
    return BonusResult{60, -60};
}

} // namespace volt
