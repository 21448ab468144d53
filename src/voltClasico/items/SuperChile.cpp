#include "voltClasico/items/SuperChile.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

SuperChile::SuperChile() { ponImagen("p_superchile"); }

std::optional<BonusResult> SuperChile::bonus(double dx, double dy, Nave& nave) {
    const BonusResult r = impulso(dx, dy, nave.rotacion(), 60, 20);
    toma(true);
    nave.onSuperChile();
    suena("auxiliar");
    return r;
}

} // namespace volt
