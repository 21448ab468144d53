#pragma once

#include "engine/display/MovieClip.h"
#include "moviles/Movil.h"
#include "voltEscenario/arte/EscenarioCapa.h"
#include "voltEscenario/arte/EscenarioCielo.h"
#include "voltEscenario/arte/EscenarioContexto.h"
#include "voltEscenario/arte/EscenarioEspacio.h"
#include "voltEscenario/arte/EscenarioSol.h"

#include <memory>
#include <string_view>

namespace volt {

// The landscape behind the field: space, sky, sun or moon, mountains, the middle strip (trees or
// cemetery) and the ground with the vehicle's shadow, back to front. The round controller drives it:
// mueveX / mueveY every frame, cambiaDia every 250 m, reset per game, resetSombra per launch.
class EscenarioBase : public engine::Sprite {
public:
    // The step of the day cycle (0..7), shared by every scenery.
    static int indexDia;

    static constexpr double kFactorPinosX = 30, kFactorPinosY = 3;
    static constexpr double kFactorMontanasX = 60, kFactorMontanasY = 5;
    static constexpr float kSombraX = 160;
    static constexpr float kSombraSobrePiso = 60; // the shadow's y above the ground strip's top
    static constexpr float kSombraFps = 25;

    ~EscenarioBase() override;

    // The vehicle advanced by dx this frame.
    void mueveX(double dx);
    // The camera moved the world down by dy (positive while the view rises).
    void mueveY(double dy);
    // Every layer back to its resting height.
    void centraY();
    // Shadow scale for the vehicle's height: dify = vehicle y - centre line.
    void mueveSombra(double dify);
    void resetSombra();
    // Replays the shadow's clip from its first frame (the dust puff of a bounce).
    void golpeSombra();
    // Start of a game: every layer at its origin, step 0 of the day.
    void reset();
    // The next step of the day.
    void cambiaDia();

    const MovilPtr& pisoAll() const { return pisoAll_; }
    const EscenarioCapaPtr& piso() const { return piso_; }
    const engine::MovieClipPtr& sombra() const { return sombra_; }
    const EscenarioCapaPtr& pinos() const { return pinos_; }
    const EscenarioCapaPtr& montanas() const { return montanas_; }
    const EscenarioCieloPtr& cielo() const { return cielo_; }
    const EscenarioEspacioPtr& espacio() const { return espacio_; }
    const EscenarioSolPtr& sol() const { return sol_; }

protected:
    EscenarioBase() = default;
    // Builds the layers; `pinos` names the middle strip's texture.
    void construye(const EscenarioContexto& ctx, std::string_view pinos, const EscenarioCielo::Colores& colores,
                   const EscenarioCielo::Colores& colores2, EscenarioSolPtr sol);

private:
    std::shared_ptr<engine::Juggler> juggler_;
    MovilPtr pisoAll_;
    EscenarioCapaPtr piso_;
    engine::MovieClipPtr sombra_;
    EscenarioCapaPtr pinos_;
    EscenarioCapaPtr montanas_;
    EscenarioCieloPtr cielo_;
    EscenarioEspacioPtr espacio_;
    EscenarioSolPtr sol_;
};

using EscenarioBasePtr = std::shared_ptr<EscenarioBase>;

} // namespace volt
