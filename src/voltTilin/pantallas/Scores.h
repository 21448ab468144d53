#pragma once

#include "voltTilin/pantallas/ListaEscenario.h"

#include <memory>
#include <string>
#include <vector>

namespace volt {

class ScoreTabla;

// The high-score screen: the chosen stage's ten best distances, best first, each row with the
// trophy colour of its place, under the classic / terror switch.
class Scores : public ListaEscenario {
public:
    static constexpr float kSeparacion = 70; // between two rows
    static constexpr int kFilas = 10;

    static std::shared_ptr<Scores> create(DataManager& io);
    explicit Scores(DataManager& io);

    // The list keeps its scroll position when the stage changes (it always has ten rows).
    void muestra(const std::string& escenario) override;

    // "3.   300 mts.": the place, a point, three spaces, the metres.
    static std::string texto(int lugar, double metros);

    const std::vector<std::shared_ptr<ScoreTabla>>& filas() const { return filas_; }

private:
    std::vector<std::shared_ptr<ScoreTabla>> filas_;
};

} // namespace volt
