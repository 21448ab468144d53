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
class ScoreTabla;
class SelectorEscenario;

// The high-score screen: the chosen stage's ten best distances, best first, each row with the
// trophy colour of its place, under the classic / terror switch.
class Scores : public engine::Sprite, public PantallaBase {
public:
    static constexpr float kSeparacion = 70; // between two rows
    static constexpr int kFilas = 10;

    static std::shared_ptr<Scores> create(DataManager& io);
    explicit Scores(DataManager& io);

    // Back to the top of the list, scrolling on (the controller calls it each time it shows the screen).
    void reset();
    // Builds the table of a stage ("clasico" or "terror"): what the stage buttons do. The list keeps
    // its scroll position (it always has ten rows).
    void muestra(const std::string& escenario);
    void onBackButton() override;

    // "3.   300 mts.": the place, a point, three spaces, the metres.
    static std::string texto(int lugar, double metros);

    const std::string& escenario() const { return escenario_; }
    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }
    const std::shared_ptr<SelectorEscenario>& selector() const { return selector_; }
    const engine::SpritePtr& holder() const { return holder_; }
    const std::vector<std::shared_ptr<ScoreTabla>>& filas() const { return filas_; }
    float yInicial() const { return yInicial_; }

private:
    DataManager& io_;
    std::string escenario_;
    std::shared_ptr<BarraTitulo> barra_;
    engine::SpritePtr holder_;
    std::shared_ptr<SelectorEscenario> selector_;
    std::shared_ptr<engine::Quad> area_;
    std::vector<std::shared_ptr<ScoreTabla>> filas_;
    float yInicial_ = 0;
};

} // namespace volt
