#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

namespace volt {

// The two riders ride a flying guitar over two bands of sound waves that scroll and vibrate
// against each other, at 91 points a frame for 175 frames; the guitar swells off as the fade comes.
class EspecialRock : public Especial {
public:
    static constexpr double kPaso = 91;
    static constexpr double kLimite = 15925;
    static constexpr double kPasoFinal = 75;
    static constexpr float kTramo = 349; // the waves repeat every kTramo points

    static std::shared_ptr<EspecialRock> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialRock"; }

    double avance = 0;
    double frame = 0;
    engine::SpritePtr ellos;
    engine::MovieClipPtr zada, vod;
    engine::SpritePtr onda1, onda2;
    float alto1 = 0, alto2 = 0; // the bands' heights

protected:
    EspecialRock();

private:
    // A band of wave tiles at least `ancho` wide.
    engine::SpritePtr banda(float ancho) const;
};

} // namespace volt
