/*
 * Computes the push from the vehicle's rotation with impulso, then marks itself taken and starts
 * the flames, returning the new speed.
 */
#include "voltTerror/items/SuperFantasma.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

SuperFantasma::SuperFantasma() { ponImagen("p_superfantasma"); }

std::optional<BonusResult> SuperFantasma::bonus(double dx, double dy, Nave& nave) {
    const BonusResult r = impulso(dx, dy, nave.rotacion(), 60, 20);
    toma(true);
    nave.onSuperChile();
    suena("auxiliar");
    return r;
}

} // namespace volt
