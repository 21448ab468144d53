/*
 * Replaces the vehicle's velocity on a hit with fixed numbers, so its speed and attitude at that
 * moment do not matter.
 */
#include "moviles/PremioRebote.h"

#include "moviles/RegistroPremios.h"

namespace volt {

std::shared_ptr<PremioRebote> PremioRebote::create(const Datos& datos) {
    return std::shared_ptr<PremioRebote>(new PremioRebote(datos));
}

bool PremioRebote::registra(const Datos& datos) {
    return RegistroPremios::registra(datos.clase, {[datos] { return create(datos); }, datos.contador ? datos.contador : ""});
}

PremioRebote::PremioRebote(const Datos& datos) : datos_(datos) {
    ponImagen(datos.textura);
    // Needs the picture from ponImagen for its height: with height 60 and pivotY 10 measured from
    // below, the pivot is at 50.
    setPivotY(datos.desdeAbajo ? imagen_->height() - datos.pivotY : datos.pivotY);
}

std::optional<BonusResult> PremioRebote::bonus(double, double, Nave&) {
    toma(false);
    if (datos_.contador) cuenta();
    suena(datos_.sonido);
    return BonusResult{datos_.dx, datos_.dy};
}

} // namespace volt
