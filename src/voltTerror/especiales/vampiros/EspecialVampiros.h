#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

#include <memory>
#include <vector>

namespace volt {

class HojaInversaParticle;

// The two riders fly as vampires among bats at 65 points a frame for 124 frames, over a band of bats
// that steps to the left.
class EspecialVampiros : public Especial {
public:
    static constexpr double kPaso = 65;
    static constexpr double kLimite = 8000;
    static constexpr int kVampiros = 3;

    static std::shared_ptr<EspecialVampiros> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialVampiros"; }

    double avance = 0;
    double aux = 0;
    engine::MovieClipPtr zada, vod;
    engine::SpritePtr murcielagos, vampHolder;
    std::vector<std::shared_ptr<HojaInversaParticle>> vampiros;
    float altoBanda = 0; // the bat band's height

protected:
    EspecialVampiros();
};

} // namespace volt
