#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

#include <memory>
#include <vector>

namespace volt {

class HojaParticle;

// The two riders fly as witches through a gale of leaves and gusts at 65 points a frame for 124
// frames, laughing twice.
class EspecialBrujos : public Especial {
public:
    static constexpr double kPaso = 65;
    static constexpr double kLimite = 8000;
    static constexpr double kRisa = 5200; // the second laugh, on frame 80

    static std::shared_ptr<EspecialBrujos> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialBrujos"; }

    double avance = 0;
    engine::MovieClipPtr ellos;
    engine::SpritePtr hojasHolder;
    std::vector<std::shared_ptr<HojaParticle>> hojas;
    std::vector<engine::MovieClipPtr> vientos;
    float ancho1 = 0, ancho2 = 0; // the first frames' widths of the two gusts

protected:
    EspecialBrujos();

private:
    engine::MovieClipPtr viento(const char* textura, double pausa) const;
};

} // namespace volt
