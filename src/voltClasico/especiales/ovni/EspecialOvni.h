#pragma once

#include "moviles/Especial.h"

namespace volt {

// A flying saucer carries the vehicle in its beam: 100 points a frame until the distance, which
// adds the incoming step, reaches 10000; then it lets go at 25, 0.
class EspecialOvni : public Especial {
public:
    static constexpr double kPaso = 100;
    static constexpr double kLimite = 10000;

    static std::shared_ptr<EspecialOvni> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialOvni"; }

    double avance = 0;
    engine::SpritePtr ovni;
    engine::ImagePtr ovniBase;
    std::shared_ptr<engine::MovieClip> ovniAnim;
    engine::ImagePtr luz, ellos;

protected:
    EspecialOvni();
};

} // namespace volt
