#include "voltClasico/items/Resorte.h"

#include "moviles/RegistroPremios.h"
#include "voltEscenario/arte/Nave.h"

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPremios::registra("Resorte", {[] { return Resorte::create(); }, ""});

Resorte::Resorte() {
    ponImagen("p_resorte");
    setPivotY(50);
}

std::optional<BonusResult> Resorte::bonus(double dx, double dy, Nave& nave) {
    // A second spring is left where it is, still active, for a later frame.
    if (nave.resorteb) return BonusResult{dx, dy};
    toma(true);
    nave.resorteb = true;
    nave.onResorte();
    suena("resorte");
    return BonusResult{dx, dy};
}

} // namespace volt
