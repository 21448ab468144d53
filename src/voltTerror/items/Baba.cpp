/*
 * Hands slime to a NaveTerror that carries none. The pickup returns dx and dy as they came, since
 * its effect goes through onBaba and not through the speed.
 */
#include "voltTerror/items/Baba.h"

#include "moviles/RegistroPremios.h"
#include "voltEscenario/arte/NaveTerror.h"

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPremios::registra("Baba", {[] { return Baba::create(); }, "ibaba"});

Baba::Baba() { ponImagen("p_baba"); }

std::optional<BonusResult> Baba::bonus(double dx, double dy, Nave& nave) {
    // Any other kind of vehicle gives null here and leaves the slime untaken.
    auto* terror = dynamic_cast<NaveTerror*>(&nave);
    // Already slimed (or sliding): left where it is, still active.
    if (!terror || terror->babaBan != 0) return BonusResult{dx, dy};
    toma(true);
    terror->onBaba();
    cuenta();
    suena("baba");
    return BonusResult{dx, dy};
}

} // namespace volt
