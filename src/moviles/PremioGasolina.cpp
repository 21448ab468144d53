/*
 * Turns a table of pickup data into a fuel pickup and its registry entry.
 */
#include "moviles/PremioGasolina.h"

#include "moviles/RegistroPremios.h"
#include "voltEscenario/arte/Nave.h"

namespace volt {

std::shared_ptr<PremioGasolina> PremioGasolina::create(const Datos& datos) {
    return std::shared_ptr<PremioGasolina>(new PremioGasolina(datos));
}

bool PremioGasolina::registra(const Datos& datos) {
    // The factory keeps its own copy of datos, but the texts in it are pointers and must outlive
    // it.
    return RegistroPremios::registra(datos.clase, {[datos] { return create(datos); }, datos.contador ? datos.contador : ""});
}

PremioGasolina::PremioGasolina(const Datos& datos) : datos_(datos) { ponImagen(datos.textura); }

std::optional<BonusResult> PremioGasolina::bonus(double dx, double dy, Nave& nave) {
    // With poder 50, a tank at 80 drops to 50 under siempre and otherwise stays at 80.
    if (datos_.siempre) nave.setPoder(datos_.poder);
    else llenaHasta(nave, datos_.poder);
    toma(true);
    if (datos_.contador) cuenta();
    suena(datos_.sonido);
    return BonusResult{dx, dy};
}

} // namespace volt
