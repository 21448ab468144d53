/*
 * Draws the fuel level as two stacked bands behind a frame image and moves the gauge on screen.
 * reset() parks it off the left edge with a full normal band, salir() slides it to x 0, and
 * setGas() only rescales the bands. The slide runs on the round's shared juggler, so tween_ is
 * kept to cancel it.
 */
#include "voltEscenario/arte/BarraGasolina.h"

#include "voltTilin/VoltEscenario.h"

#include <algorithm>

namespace volt {

std::shared_ptr<BarraGasolina> BarraGasolina::create(float coorY) {
    auto b = std::shared_ptr<BarraGasolina>(new BarraGasolina());
    b->construye(coorY);
    return b;
}

void BarraGasolina::construye(float coorY) {
    // Both bands are anchored at their bottom, so a vertical scale fills them upwards.
    barra_ = engine::Quad::create(10, 300, 0xFFD21F);
    barra_->setPivotY(300);
    barra_->setPosition(16, 146);
    addChild(barra_);
    barra2_ = engine::Quad::create(10, 300, 0xFF7A12);
    barra2_->setPivotY(300);
    barra2_->setPosition(16, 146);
    addChild(barra2_);
    fondo_ = engine::Image::create(VoltEscenario::textura("barra_gas"));
    fondo_->setY(coorY);
    addChild(fondo_);
    // Comes last because it measures the width and scales the bands, which must exist by then.
    reset();
}

void BarraGasolina::reset() {
    // A slide still running would move the gauge back into view after it is parked.
    if (tween_) VoltEscenario::juggler().remove(tween_);
    tween_.reset();
    setX(-width());
    barra_->setScaleY(1);
    barra2_->setScaleY(0);
    setVisible(true);
}

void BarraGasolina::salir() {
    auto& j = VoltEscenario::juggler();
    if (tween_) j.remove(tween_);
    tween_ = j.tween(this, 0.5);
    tween_->animate([this] { return x(); }, [this](float v) { setX(v); }, 0);
    // The lambdas hold a raw this; the weak guard lets the tween tell when the gauge is gone.
    tween_->setGuard(std::weak_ptr<void>(std::static_pointer_cast<void>(sharedThis())));
}

void BarraGasolina::setGas(double n) {
    if (n > 20) {
        barra_->setScaleY(1);
        // A fuel of 30 gives (30 - 20) / 20, a half-height overfill band; above 40 it stays full.
        barra2_->setScaleY(float(std::min(1.0, (n - 20) / 20)));
    } else {
        // Negative fuel is held at an empty band instead of flipping it.
        barra_->setScaleY(float(std::max(0.0, n / 20)));
        barra2_->setScaleY(0);
    }
}

} // namespace volt
