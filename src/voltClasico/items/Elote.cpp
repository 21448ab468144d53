#include "voltClasico/items/Elote.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

Elote::Elote() { ponImagen("p_elote"); }

std::optional<BonusResult> Elote::bonus(double dx, double dy, Nave& nave) {
    llenaHasta(nave, 20);
    toma(true);
    cuenta();
    suena("manzana");
    return BonusResult{dx, dy};
}

} // namespace volt
