#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>
#include <vector>

namespace volt {

class BarraTitulo;
class DataManager;
class SelectorEscenario;
namespace displayUtil {
class Logro;
}

// The achievement screen: the chosen stage's achievements in catalogue order, each achieved (the
// trophy and the gold mark) or, for a counter achievement, with the counter's current value. A
// later level of a chain stays hidden until the level before it is achieved. The classic / terror
// switch sits at the top of the scrolled list.
class Logros : public engine::Sprite, public PantallaBase {
public:
    static constexpr float kSeparacion = 90; // between two rows
    static constexpr float kMargen = 50;     // the rows' left edge

    static std::shared_ptr<Logros> create(DataManager& io);
    explicit Logros(DataManager& io);

    // Back to the top of the list, scrolling on (the controller calls it each time it shows the screen).
    void reset();
    // Builds the list of a stage ("clasico" or "terror"): what the stage buttons do.
    void muestra(const std::string& escenario);
    // Sets every row's state from the save store.
    void actualizaLogros();
    void onBackButton() override;

    const std::string& escenario() const { return escenario_; }
    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }
    const std::shared_ptr<SelectorEscenario>& selector() const { return selector_; }
    const engine::SpritePtr& holder() const { return holder_; }
    // Every row of the stage's catalogue, in file order; those placed are the holder's children.
    const std::vector<std::shared_ptr<displayUtil::Logro>>& filas() const { return filas_; }
    std::vector<std::shared_ptr<displayUtil::Logro>> colocadas() const;
    float yInicial() const { return yInicial_; }

private:
    void coloca();

    DataManager& io_;
    std::string escenario_;
    std::shared_ptr<BarraTitulo> barra_;
    engine::SpritePtr holder_;
    std::shared_ptr<SelectorEscenario> selector_;
    std::shared_ptr<engine::Quad> area_;
    std::vector<std::shared_ptr<displayUtil::Logro>> filas_;
    float yInicial_ = 0;
};

} // namespace volt
