#include "voltTerror/items/Rana.h"

#include "voltEscenario/arte/NaveTerror.h"

namespace volt {

Rana::Rana(int color, std::string_view textura) : color_(color) {
    ponImagen(textura);
    setPivotY(50);
}

std::optional<BonusResult> Rana::bonus(double dx, double dy, Nave& nave) {
    auto* terror = dynamic_cast<NaveTerror*>(&nave);
    if (!terror || terror->resorteBan == color_) return BonusResult{dx, dy};
    toma(true);
    terror->resorteBan = color_;
    nave.onResorte();
    cuenta();
    suena("rana");
    return BonusResult{dx, dy};
}

} // namespace volt
