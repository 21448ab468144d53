#include "EspecialProvisional.h"

#include "voltTilin/VoltEscenario.h"

namespace volt {

std::shared_ptr<EspecialProvisional> EspecialProvisional::create(std::string subtipo, std::string escenario) {
    auto e = std::shared_ptr<EspecialProvisional>(new EspecialProvisional(std::move(subtipo), std::move(escenario)));
    e->loadArte();
    return e;
}

void EspecialProvisional::initFin() {
    avance = 0;
    if (auto* r = ronda()) r->comienzaEspecial();
}

// Ignores the incoming velocity and returns a level 40. With 40 points a call, the hundredth call
// reaches 4000 and is the first to return the end flag as true.
std::optional<BonusResult> EspecialProvisional::bonus(double, double, Nave&) {
    avance += kPaso;
    return BonusResult{kPaso, 0, avance >= kDistancia};
}

} // namespace volt
