#pragma once

#include "engine/display/Image.h"
#include "voltEscenario/arte/EscenarioContexto.h"
#include "voltEscenario/arte/EscenarioSol.h"

#include <memory>
#include <vector>

namespace volt {

// The terror sky's celestial layer: 50 fixed stars and a moon that moves on every step of the day.
class Luna : public EscenarioSol {
public:
    static constexpr int kEstrellas = 50;

    static std::shared_ptr<Luna> create(const EscenarioContexto& ctx);

    void reset() override;
    void cambiaDia() override;

    const engine::ImagePtr& luna() const { return luna_; }
    const std::vector<engine::ImagePtr>& estrellas() const { return estrellas_; }

    struct Posicion {
        float x, y;
    };
    // Where the moon goes at a step; `actual` is its position now (kept where a step leaves it).
    Posicion destino(int paso, Posicion actual) const;

protected:
    Luna() = default;

private:
    float ancho_ = 0, alto_ = 0;
    std::shared_ptr<engine::Juggler> juggler_;
    std::vector<engine::ImagePtr> estrellas_;
    engine::ImagePtr luna_;
};

} // namespace volt
