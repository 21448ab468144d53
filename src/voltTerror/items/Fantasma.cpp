#include "voltTerror/items/Fantasma.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

Fantasma::Fantasma() { ponImagen("p_fantasma"); }

std::optional<BonusResult> Fantasma::bonus(double dx, double dy, Nave& nave) {
    const BonusResult r = impulso(dx, dy, nave.rotacion(), 40, 30);
    toma(true);
    nave.onChile();
    cuenta();
    suena("fantasma");
    return r;
}

} // namespace volt
