#pragma once

#include "moviles/Especial.h"

#include <string_view>

namespace volt {

// A special without art of its own for the road's tests: the intro's wait, then it carries the
// vehicle straight ahead at 40 points a frame for 4000 points, and hands it back.
class EspecialProvisional : public Especial {
public:
    static constexpr double kPaso = 40;
    static constexpr double kDistancia = 4000;

    static std::shared_ptr<EspecialProvisional> create(std::string subtipo, std::string escenario);

    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override { avance = 0; }
    bool tieneArte() const override { return false; }
    const char* clase() const override { return "EspecialProvisional"; }

    double avance = 0;

protected:
    EspecialProvisional(std::string subtipo, std::string escenario) : Especial(std::move(subtipo), std::move(escenario)) {}
};

} // namespace volt
