#include "voltTilin/displayUtil/BarraTitulo.h"

#include "VoltMain.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/Mosaico.h"

namespace volt {

std::shared_ptr<BarraTitulo> BarraTitulo::create(const std::string& etiqueta, std::function<void()> backFunction,
                                                 std::uint32_t color) {
    return std::make_shared<BarraTitulo>(etiqueta, std::move(backFunction), color);
}

BarraTitulo::BarraTitulo(const std::string& etiqueta, std::function<void()> backFunction, std::uint32_t color) {
    auto& a = Arte::assets();
    const float w = float(VoltMain::screenWidth);
    auto fondo = engine::Sprite::create();
    Mosaico::llena(*fondo, a.getTexture("tabla_center"), 0, 0, w, kAltoTira, color);
    if (auto riel = a.getTexture("tabla_bottom"))
        Mosaico::llena(*fondo, riel, 0, kYRiel, w, riel->height(), color);
    fondo->flatten();
    addChild(fondo);

    titulo_ = engine::TextField::create(w, 70, etiqueta, "BestFontEvar70", 70, Boton::kCrema);
    titulo_->setAutoScale(true);
    // Capitals centred a little below the middle of the 60-point strip, towards the rail (the font's
    // line is taller than its box, so a fixed offset would push them past the top of the screen);
    // -5 when no font is there to measure.
    auto ref = engine::TextField::create(w, 70, "H", "BestFontEvar70", 70);
    const engine::Rectangle caps = ref->textBounds();
    titulo_->setY(caps.height > 0 ? kAltoTira / 2 + 4 - (caps.y + caps.height / 2) : -5);
    titulo_->setTouchable(false);
    addChild(titulo_);

    regresar_ = Boton::create(a.getTexture("boton_regresar"), Boton::sinArgumentos(std::move(backFunction)));
    if (regresar_->height() > 0) regresar_->setScale(58 / regresar_->height());
    regresar_->setPosition(10, 5);
    addChild(regresar_);
}

const std::string& BarraTitulo::titulo() const { return titulo_->text(); }
void BarraTitulo::setTitulo(const std::string& t) { titulo_->setText(t); }

} // namespace volt
