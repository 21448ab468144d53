#pragma once

#include "moviles/Especial.h"

#include <vector>

namespace volt {

class AirParticle;
class VientoImage;

// A wolf blows a house down and the riders are blown out through its roof in a long arc. The set
// piece drives the vehicle only from the blow on (0.64 s after initFin): 80 points a frame, the
// vertical step starting at -24.72 and growing by 0.28 a frame, until the distance given reaches
// 12000 (the 151st frame), then 60 and a falling 17.28.
class EspecialPuerco : public Especial {
public:
    static constexpr double kPaso = 80;
    static constexpr double kLimite = 12000;

    static std::shared_ptr<EspecialPuerco> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialPuerco"; }

    double avance = 0;
    double dify = 0;
    engine::SpritePtr loboHolder, vientoHolder, pajaHolder;
    std::shared_ptr<engine::MovieClip> lobo, gusv, kikev;
    engine::ImagePtr casa, hoyo;
    std::vector<std::shared_ptr<VientoImage>> vientos;
    std::vector<std::shared_ptr<AirParticle>> pajas;

protected:
    EspecialPuerco();

private:
    void soplido();
};

} // namespace volt
