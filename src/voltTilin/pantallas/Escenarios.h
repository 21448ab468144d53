#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <array>
#include <memory>
#include <string>

namespace volt {

class BarraTitulo;
class Boton;
class EscenarioBoton;
class Tripulacion;

// The stage selection. Two views: the strip of stage cards ("clasico", "terror" and the always
// locked "proximos"), dragged sideways; and, once an unlocked card is picked, the crew view: that
// card in the right half and the stage's crew in the left half with the customise and start
// buttons. A locked card opens the buy-stage window instead. The back key goes from the crew view
// to the strip, and from the strip closes the screen.
class Escenarios : public engine::Sprite, public PantallaBase {
public:
    static constexpr float kPrimeraX = 100, kEntreCartas = 490, kMargenTira = 100;
    static constexpr float kBotonesAbajo = 125;  // the buttons' top, above the lower edge
    static constexpr double kDeslizar = 0.3, kEntradaPanel = 0.25;
    static constexpr float kBajaPanel = 100;

    static std::shared_ptr<Escenarios> create();
    Escenarios();
    ~Escenarios() override;

    // The stage selection on screen (the latest one built), or null.
    static Escenarios* actual();

    // Strip back to its start, horizontal scrolling on, the terror card unlocked if the save says so.
    void reset();
    void quitaCandado();
    // The crew panel from the current stage's equipment and specials.
    void actualizaEquipo();
    void onBackButton() override;

    // Read by tests and screenshots.
    const engine::SpritePtr& tira() const { return tira_; }
    const std::array<std::shared_ptr<EscenarioBoton>, 3>& cartas() const { return cartas_; }
    const engine::SpritePtr& panel() const { return panel_; }
    const std::shared_ptr<Tripulacion>& tripulacion() const { return tripulacion_; }
    const std::array<engine::ImagePtr, 4>& especiales() const { return especiales_; }
    const std::shared_ptr<Boton>& botonPersonalizar() const { return personalizar_; }
    const std::shared_ptr<Boton>& botonComenzar() const { return comenzar_; }
    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }
    // The picked card in the crew view, null in the strip view.
    EscenarioBoton* elegida() const { return elegida_; }

private:
    void onCarta(EscenarioBoton* carta);
    void regresaATira();
    void construyePanel();

    std::shared_ptr<BarraTitulo> barra_;
    engine::SpritePtr tira_, panel_;
    std::shared_ptr<engine::Quad> area_;
    std::array<std::shared_ptr<EscenarioBoton>, 3> cartas_;
    std::shared_ptr<Tripulacion> tripulacion_;
    std::array<engine::ImagePtr, 4> especiales_;
    std::shared_ptr<Boton> personalizar_, comenzar_;
    EscenarioBoton* elegida_ = nullptr;
    float xAnterior_ = 0;
    float panelY_ = 0;
};

} // namespace volt
