#include "voltTerror/items/Arana.h"

namespace volt {

Arana::Arana() {
    ponImagen("p_araña");
    // Its feet stand 2 points below its position.
    setPivotY(imagen_->height() - 2);
}

std::optional<BonusResult> Arana::bonus(double, double, Nave&) {
    toma(false);
    cuenta();
    suena("arana");
    return BonusResult{45, -45};
}

} // namespace volt
