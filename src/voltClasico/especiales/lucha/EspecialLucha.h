#pragma once

#include "moviles/Especial.h"

namespace volt {

// A hopping car drives the two riders: 56 points a frame until the distance, which adds the incoming
// step, reaches 8960; then it hands the vehicle back climbing at 45, -45. The tyres squeal on frames
// 1, 60, 100 and 150.
class EspecialLucha : public Especial {
public:
    static constexpr double kPaso = 56;
    static constexpr double kLimite = 8960;

    static std::shared_ptr<EspecialLucha> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialLucha"; }

    double avance = 0;
    int iaux = 0;
    engine::SpritePtr carro, carroaux;
    engine::ImagePtr cuerpo;
    std::shared_ptr<engine::MovieClip> gusp, llanta1, llanta2;

protected:
    EspecialLucha();
};

} // namespace volt
