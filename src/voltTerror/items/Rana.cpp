/*
 * Holds the behaviour shared by the frogs; each colour supplies a Datos through registra, and the
 * factory stored there builds frogs from it.
 */
#include "voltTerror/items/Rana.h"

#include "moviles/RegistroPremios.h"
#include "voltEscenario/arte/NaveTerror.h"

namespace volt {

std::shared_ptr<Rana> Rana::create(const Datos& datos) { return std::shared_ptr<Rana>(new Rana(datos)); }

bool Rana::registra(const Datos& datos) {
    // Captured by value because the caller's Datos is a temporary that is gone when the factory
    // runs.
    return RegistroPremios::registra(datos.clase, {[datos] { return create(datos); }, "irana"});
}

Rana::Rana(const Datos& datos) : datos_(datos) {
    ponImagen(datos.textura);
    setPivotY(50);
}

std::optional<BonusResult> Rana::bonus(double dx, double dy, Nave& nave) {
    auto* terror = dynamic_cast<NaveTerror*>(&nave);
    // With 1 armed, frog 1 is ignored while frog 2 sets 2.
    if (!terror || terror->resorteBan == datos_.color) return BonusResult{dx, dy};
    toma(true);
    terror->resorteBan = datos_.color;
    nave.onResorte();
    cuenta();
    suena("rana");
    return BonusResult{dx, dy};
}

} // namespace volt
