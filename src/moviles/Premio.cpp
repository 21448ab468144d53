/*
 * Supplies the shared steps from which a pickup's hit effect is put together: drawing, marking as
 * taken, counting, sound, push and refuelling.
 */
#include "moviles/Premio.h"

#include "sonido/SoundManager.h"
#include "voltEscenario/arte/Nave.h"
#include "voltTilin/VoltEscenario.h"

#include <cmath>

namespace volt {

Premio::Premio() { tipo = "premio"; }

std::optional<BonusResult> Premio::bonus(double, double, Nave&) { return std::nullopt; }

void Premio::ponImagen(std::string_view textura) {
    imagen_ = engine::Image::create(VoltEscenario::textura(textura));
    addChild(imagen_);
}

void Premio::toma(bool ocultar) {
    activo = false;
    if (ocultar) setVisible(false);
}

void Premio::cuenta() const {
    if (contador_) ++*contador_;
}

void Premio::suena(std::string_view id) {
    if (auto* sm = SoundManager::SM.get()) sm->playItem(id);
}

// At r = 0 the whole kx goes into dx and dy stays unchanged; the push adds to the velocity and
// does not replace it.
BonusResult Premio::impulso(double dx, double dy, double r, double kx, double ky) {
    return {dx + kx * std::cos(r), dy + ky * std::sin(r)};
}

void Premio::llenaHasta(Nave& nave, double minimo) {
    if (nave.poder() <= minimo) nave.setPoder(minimo);
}

} // namespace volt
