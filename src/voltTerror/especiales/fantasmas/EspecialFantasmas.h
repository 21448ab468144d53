#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

#include <memory>
#include <vector>

namespace volt {

class FantasmaParticle;

// The two riders float as ghosts under an amber veil among five rising ghosts, at 86 points a
// frame for 150 frames; they fly off up and to the middle as the fade comes, with the bell.
class EspecialFantasmas : public Especial {
public:
    static constexpr double kPaso = 86;
    static constexpr double kLimite = 12900;
    static constexpr double kPasoFinal = 70;
    static constexpr double kLamento = 35; // the frame of the wail
    static constexpr int kFantasmas = 5;

    static std::shared_ptr<EspecialFantasmas> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialFantasmas"; }

    double avance = 0;
    double frame = 0;
    std::shared_ptr<engine::Quad> velo; // the amber veil
    engine::MovieClipPtr zada, vod;
    engine::SpritePtr fantasmasHolder;
    std::vector<std::shared_ptr<FantasmaParticle>> fantasmas;

protected:
    EspecialFantasmas();
};

} // namespace volt
