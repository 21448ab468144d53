/*
 * Lays a message over a flattened panel of item-row size; the text field is 40 points narrower and
 * 30 shorter than the row, so its offset (20, 15) leaves equal margins on opposite sides.
 */
#include "voltTilin/displayUtil/MensajeTienda.h"

#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ItemTienda.h"
#include "voltTilin/displayUtil/Ventana.h"

namespace volt {

std::shared_ptr<MensajeTienda> MensajeTienda::create(const std::string& msj) {
    return std::make_shared<MensajeTienda>(msj);
}

MensajeTienda::MensajeTienda(const std::string& msj) {
    const float w = ItemTienda::ancho(), h = ItemTienda::kAlto;
    addChild(Ventana::create(w, h, true, kColor));
    texto_ = engine::TextField::create(w - 40, h - 30, msj, "BestFontEvar70", 40, Boton::kCrema);
    texto_->setAutoScale(true);
    texto_->setTouchable(false);
    texto_->setPosition(20, 15);
    addChild(texto_);
}

} // namespace volt
