#include "voltClasico/items/SuperElote.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

SuperElote::SuperElote() { ponImagen("p_superelote"); }

std::optional<BonusResult> SuperElote::bonus(double dx, double dy, Nave& nave) {
    nave.setPoder(40);
    toma(true);
    suena("auxiliar");
    return BonusResult{dx, dy};
}

} // namespace volt
