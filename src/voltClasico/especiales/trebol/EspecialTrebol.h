#pragma once

#include "moviles/Especial.h"

#include "engine/animation/Tween.h"

#include <vector>

namespace volt {

class GravityParticle;
class SpeedImage;

// A ride along a rainbow in a shower of coins: 80, -2 a frame (a slow climb) for exactly 100 frames,
// the riders bouncing on the band.
class EspecialTrebol : public Especial {
public:
    static constexpr double kPaso = 80;
    static constexpr double kSube = -2;
    static constexpr double kLimite = 8000;
    static constexpr int kMonedas = 10;

    static std::shared_ptr<EspecialTrebol> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialTrebol"; }

    double avance = 0;
    engine::ImagePtr ellos;
    engine::SpritePtr speed, monedas, arcoiris;
    std::shared_ptr<SpeedImage> brillo;
    std::vector<std::shared_ptr<GravityParticle>> lluvia;
    std::shared_ptr<engine::Tween> tween;

protected:
    EspecialTrebol();
};

} // namespace volt
