#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>

namespace volt {

class BarraTitulo;
class DataManager;
class SelectorEscenario;

// A records list of one stage at a time (the achievements, the high scores): the background, a
// title bar that stays above the list, and a scrolled holder with the classic / terror switch at
// its top, an invisible touch area as large as the rows (so the list drags from anywhere) and the
// rows from `yInicial()` down.
class ListaEscenario : public engine::Sprite, public PantallaBase {
public:
    static constexpr float kHueco = 10; // title bar to the switch, the switch to the first row

    // Back to the top of the list, scrolling on (the controller calls it each time it shows the screen).
    void reset();
    // Builds the list of a stage ("clasico" or "terror"; anything else is the classic one): what
    // the switch's buttons do.
    virtual void muestra(const std::string& escenario) = 0;
    void onBackButton() override;

    const std::string& escenario() const { return escenario_; }
    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }
    const std::shared_ptr<SelectorEscenario>& selector() const { return selector_; }
    const engine::SpritePtr& holder() const { return holder_; }
    float yInicial() const { return yInicial_; }

protected:
    ListaEscenario(DataManager& io, const std::string& nombre);
    // Takes `escenario` as the stage shown and titles the bar with the text `clave` and its name.
    void eligeEscenario(const std::string& escenario, const std::string& clave);

    DataManager& io_;
    std::string escenario_;
    std::shared_ptr<BarraTitulo> barra_;
    engine::SpritePtr holder_;
    std::shared_ptr<SelectorEscenario> selector_;
    std::shared_ptr<engine::Quad> area_;
    float yInicial_ = 0;
};

} // namespace volt
