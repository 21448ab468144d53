/*
 * Shows a coin picture with an amount beside it, as a display that takes no touches. setMonedas
 * keeps the exact value and writes a rounded one to the label.
 */
#include "voltEscenario/arte/MonedasLogroFin.h"

#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"

#include <cmath>
#include <cstdio>

namespace volt {

std::shared_ptr<MonedasLogroFin> MonedasLogroFin::create() { return std::make_shared<MonedasLogroFin>(); }

MonedasLogroFin::MonedasLogroFin() {
    setTouchable(false);
    moneda_ = engine::Image::create(Arte::assets().getTexture("moneda"));
    moneda_->setY(3);
    addChild(moneda_);
    label_ = engine::TextField::create(kAnchoLabel, kAltoLabel, "x 0", "BestFontEvar70", 70, Boton::kCrema);
    label_->setHAlign(engine::HAlign::Left);
    label_->setAutoScale(true);
    label_->setX(moneda_->width() + 6);
    addChild(label_);
}

// Counts the label's full box, so the width does not change with the amount shown.
float MonedasLogroFin::ancho() const { return label_->x() + kAnchoLabel; }

void MonedasLogroFin::setMonedas(double m) {
    monedas_ = m;
    // Half-way values go up, as the counter runs upwards.
    const double r = std::isfinite(m) ? std::floor(m + 0.5) : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "x %.0f", r);
    label_->setText(buf);
}

} // namespace volt
