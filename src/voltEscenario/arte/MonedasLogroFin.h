#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <memory>

namespace volt {

// The coin counter that rises above an achievement popup: a coin and "x N". A tween on monedas
// makes it run up; the text shows the value rounded to the nearest whole coin.
class MonedasLogroFin : public engine::Sprite {
public:
    static constexpr float kAnchoLabel = 150, kAltoLabel = 70;

    static std::shared_ptr<MonedasLogroFin> create();
    MonedasLogroFin();

    double monedas() const { return monedas_; }
    void setMonedas(double m);

    const engine::TextFieldPtr& label() const { return label_; }
    // The nominal width of coin and label, for centring.
    float ancho() const;

private:
    engine::ImagePtr moneda_;
    engine::TextFieldPtr label_;
    double monedas_ = 0;
};

} // namespace volt
