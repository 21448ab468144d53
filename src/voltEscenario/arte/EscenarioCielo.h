#pragma once

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "moviles/Movil.h"

#include <array>
#include <cstdint>
#include <memory>

namespace volt {

// The sky: a gradient of the day step's top and bottom colours, bottom-aligned with the screen.
// A change of step paints the new gradient behind the shown one and fades the old one out in 1 s;
// the two gradients are made once and painted again at every change.
class EscenarioCielo : public Movil {
public:
    using Colores = std::array<std::uint32_t, 8>;

    // `colores`: top colour of each step; `colores2`: bottom colour. The fade runs on `juggler`.
    static std::shared_ptr<EscenarioCielo> create(const Colores& colores, const Colores& colores2, float ancho,
                                                  float alto, std::shared_ptr<engine::Juggler> juggler);

    // Fades to the gradient of the current day step (EscenarioBase::indexDia).
    void cambiaCielo();
    // Back to the step-0 gradient, at once and fully opaque.
    void reset();

    // The gradient in front, and the one behind it during a change (null otherwise).
    const engine::SpritePtr& bg() const { return bg_; }
    const engine::SpritePtr& bgaux() const { return bgaux_; }
    bool cambiando() const { return fade_ != nullptr; }
    // Colours of the gradient now in front.
    std::uint32_t colorArriba() const;
    std::uint32_t colorAbajo() const;

    static constexpr float kAltoFranja = 400; // each of the gradient's three quads

protected:
    EscenarioCielo() = default;

private:
    // A gradient's three quads, unpainted.
    engine::SpritePtr creaFondo() const;
    // Gives a gradient the colours of day step `paso`, fully opaque.
    void pinta(engine::Sprite& fondo, int paso) const;
    void terminaCambio();

    Colores colores_{};
    Colores colores2_{};
    float ancho_ = 0, alto_ = 0;
    std::shared_ptr<engine::Juggler> juggler_;
    engine::SpritePtr bg_;
    engine::SpritePtr bgaux_;
    engine::SpritePtr repuesto_; // the gradient not on show
    std::shared_ptr<engine::Tween> fade_;
};

using EscenarioCieloPtr = std::shared_ptr<EscenarioCielo>;

} // namespace volt
