/*
 * Gives fuel and lift on every call of bonus, which never calls toma, while a looping clip runs on
 * the shared juggler.
 */
#include "voltTerror/items/Rayo.h"

#include "moviles/RegistroPremios.h"
#include "voltEscenario/arte/Nave.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPremios::registra("Rayo", {[] { return Rayo::create(); }, ""});

Rayo::Rayo() {
    clip_ = engine::MovieClip::create(VoltEscenario::texturas("p_rayo"), 12);
    clip_->setLoop(true);
    addChild(clip_);
    VoltEscenario::juggler().add(clip_);
}

// Pairs with the add in the constructor.
Rayo::~Rayo() { VoltEscenario::juggler().remove(clip_); }

std::optional<BonusResult> Rayo::bonus(double dx, double dy, Nave& nave) {
    // Fuel stops at 40: 39 becomes 40, not 41.5.
    nave.setPoder(std::min(nave.poder() + 2.5, 40.0));
    suena("rayo");
    return BonusResult{dx, dy - 5};
}

} // namespace volt
