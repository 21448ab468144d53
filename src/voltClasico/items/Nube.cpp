#include "voltClasico/items/Nube.h"

#include "moviles/RegistroPremios.h"

#include <algorithm>

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPremios::registra("Nube", {[] { return Nube::create(); }, "inubes"});

Nube::Nube() { ponImagen("p_nube"); }

std::optional<BonusResult> Nube::bonus(double dx, double dy, Nave&) {
    // Falling: bounced back up; rising: pushed up further. Either way at least 25 upwards.
    const double ndy = std::min(dy > 0 ? -dy : dy - 15, -25.0);
    toma(false);
    cuenta();
    suena("nube");
    return BonusResult{std::max(dx, 20.0), ndy};
}

} // namespace volt
