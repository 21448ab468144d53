#include "voltEscenario/campo/EspecialProvisional.h"

#include "voltTilin/VoltEscenario.h"

#include <array>

namespace volt {

std::shared_ptr<EspecialProvisional> EspecialProvisional::create(std::string subtipo, std::string escenario) {
    auto e = std::shared_ptr<EspecialProvisional>(new EspecialProvisional(std::move(subtipo), std::move(escenario)));
    e->loadArte();
    return e;
}

// Ids are matched whole, with their "e_" prefix.
bool EspecialProvisional::conocido(std::string_view id) {
    static constexpr std::array<std::string_view, 17> kIds = {
        "e_ovni",  "e_topgus", "e_trebol",   "e_lucha",     "e_puerco",   "e_fuerza",   "e_corre",   "e_satelite", "e_papel",
        "e_umbra", "e_brujos", "e_exorcista", "e_vampiros", "e_jinete", "e_fantasmas", "e_rock", "e_zombi"};
    for (auto k : kIds)
        if (k == id) return true;
    return false;
}

// The distance restarts at 0 so that the same object can run again; the round is told only if
// there is one.
void EspecialProvisional::initFin() {
    avance = 0;
    if (auto* r = ronda()) r->comienzaEspecial();
}

// The step is added before the test, so the call that reaches kDistancia already reports the end
// in the third field.
std::optional<BonusResult> EspecialProvisional::bonus(double, double, Nave&) {
    avance += kPaso;
    return BonusResult{kPaso, 0, avance >= kDistancia};
}

} // namespace volt
