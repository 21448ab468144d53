#include "voltClasico/items/Manzana.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

Manzana::Manzana() { ponImagen("p_manzana"); }

std::optional<BonusResult> Manzana::bonus(double dx, double dy, Nave& nave) {
    llenaHasta(nave, 20);
    toma(true);
    cuenta();
    suena("manzana");
    return BonusResult{dx, dy};
}

} // namespace volt
