#include "voltClasico/items/Chile.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

Chile::Chile() { ponImagen("p_chile"); }

std::optional<BonusResult> Chile::bonus(double dx, double dy, Nave& nave) {
    const BonusResult r = impulso(dx, dy, nave.rotacion(), 40, 30);
    toma(true);
    nave.onChile();
    cuenta();
    suena("chile");
    return r;
}

} // namespace volt
