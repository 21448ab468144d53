/*
 * Lays a text field over a board picture and refreshes it through setMetros, with positions
 * measured from the picture's size.
 */
#include "voltEscenario/arte/LetreroMetros.h"

#include "voltEscenario/FinRonda.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

std::shared_ptr<LetreroMetros> LetreroMetros::create() {
    auto l = std::shared_ptr<LetreroMetros>(new LetreroMetros());
    l->construye();
    return l;
}

void LetreroMetros::construye() {
    imagen_ = engine::Image::create(VoltEscenario::textura("letrero"));
    addChild(imagen_);
    const float w = imagen_->width(), h = imagen_->height();
    texto = engine::TextField::create(w, 20, "", "BestFontEvar20", 20);
    texto->setY(h - 55);
    addChild(texto);
    // Needs the picture's size: a board 100 high gets its pivot at y 120 and its text at y 45.
    setPivot(w / 2, h + 20);
    setMetros(0);
}

void LetreroMetros::setMetros(double metros) { texto->setText(FinRonda::numero(metros) + " mts."); }

} // namespace volt
