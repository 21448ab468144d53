/*
 * Builds a special that shows its "ee_" icon and has the tipo "especial", which makes
 * Campo::colisiones pass it to onEspecial instead of calling bonus.
 */
#include "voltEscenario/campo/EspecialInerte.h"

namespace volt {

std::shared_ptr<EspecialInerte> EspecialInerte::create(std::string subtipo) {
    return std::shared_ptr<EspecialInerte>(new EspecialInerte(std::move(subtipo)));
}

// img_ reads the member subtipo_, which is declared first and so is already filled; the parameter
// has been moved from.
EspecialInerte::EspecialInerte(std::string subtipo) : subtipo_(std::move(subtipo)), img_("ee_" + subtipo_) {
    tipo = "especial";
    ponImagen(img_);
    if (imagen_) imagen_->setPivot(30, 30);
}

} // namespace volt
