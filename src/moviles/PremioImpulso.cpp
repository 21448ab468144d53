/*
 * Answers a hit with a push and flames, both chosen by the data the pickup was built from.
 */
#include "moviles/PremioImpulso.h"

#include "moviles/RegistroPremios.h"
#include "voltEscenario/arte/Nave.h"

namespace volt {

std::shared_ptr<PremioImpulso> PremioImpulso::create(const Datos& datos) {
    return std::shared_ptr<PremioImpulso>(new PremioImpulso(datos));
}

bool PremioImpulso::registra(const Datos& datos) {
    // A string_view must not be built from a null pointer, so a missing counter is registered as
    // an empty name.
    return RegistroPremios::registra(datos.clase, {[datos] { return create(datos); }, datos.contador ? datos.contador : ""});
}

PremioImpulso::PremioImpulso(const Datos& datos) : datos_(datos) { ponImagen(datos.textura); }

std::optional<BonusResult> PremioImpulso::bonus(double dx, double dy, Nave& nave) {
    const BonusResult r = impulso(dx, dy, nave.rotacion(), datos_.kx, datos_.ky);
    toma(true);
    // Whatever is not Chile shows the SuperChile flames; a third value of Llama would need its own
    // branch.
    if (datos_.llama == Llama::Chile) nave.onChile();
    else nave.onSuperChile();
    if (datos_.contador) cuenta();
    suena(datos_.sonido);
    return r;
}

} // namespace volt
