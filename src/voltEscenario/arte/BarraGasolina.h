#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace volt {

// The fuel gauge: a normal band for a tank of up to 20 and an overfill band above it, in a frame.
// It slides in from the left edge when the vehicle is kicked off.
class BarraGasolina : public engine::Sprite {
public:
    static std::shared_ptr<BarraGasolina> create(float coorY = -168);

    void reset();
    void salir();
    // n: the fuel, 0 to 40.
    void setGas(double n);

    const std::shared_ptr<engine::Quad>& barra() const { return barra_; }
    const std::shared_ptr<engine::Quad>& barra2() const { return barra2_; }

protected:
    BarraGasolina() = default;

private:
    void construye(float coorY);

    std::shared_ptr<engine::Quad> barra_;
    std::shared_ptr<engine::Quad> barra2_;
    engine::ImagePtr fondo_;
    std::shared_ptr<engine::Tween> tween_;
};

using BarraGasolinaPtr = std::shared_ptr<BarraGasolina>;

} // namespace volt
