#pragma once

#include "engine/display/Image.h"
#include "voltEscenario/arte/EscenarioContexto.h"
#include "voltEscenario/arte/EscenarioSol.h"

#include <memory>

namespace volt {

// The classic sky's celestial layer: the sun rises at step 2, sets at step 4 and gives way to the moon,
// which crosses the sky and is gone after step 7. Tweens run on the round's clock.
class Sol : public EscenarioSol {
public:
    static std::shared_ptr<Sol> create(const EscenarioContexto& ctx);

    void reset() override;
    void cambiaDia() override;

    // The image now shown (the sun or the moon), or null.
    const engine::ImagePtr& imagen() const { return sol_; }
    bool esLuna() const { return sol_ && sol_ == imgLuna_; }

protected:
    Sol() = default;

private:
    void quita();
    void muestra(const engine::ImagePtr& img, float x, float y, float alpha);
    // What comes once a move has ended.
    enum class Despues { Nada, SaleLuna, Quita };
    // Tweens the shown image to (x, y, alpha) in `segundos`, linear; `despues` follows at the end.
    void mueve(float x, float y, float alpha, double segundos, Despues despues = Despues::Nada);
    void termina(Despues despues);
    void saleLuna();

    float ancho_ = 0, alto_ = 0;
    std::shared_ptr<engine::Juggler> juggler_;
    engine::ImagePtr imgSol_, imgLuna_; // the pictures (null: the stage has none)
    engine::ImagePtr sol_;  // shown image
};

} // namespace volt
