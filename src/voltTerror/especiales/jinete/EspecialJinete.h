#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

namespace volt {

// A rider on a galloping horse chases the two riders along the road at 66 points a frame for 150
// frames and rears up; the vehicle leaves climbing (45, -45) while the screen shakes.
class EspecialJinete : public Especial {
public:
    static constexpr double kPaso = 66;
    static constexpr double kLimite = 9900;

    static std::shared_ptr<EspecialJinete> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialJinete"; }

    double avance = 0;
    double frame = 0;
    engine::SpritePtr jinete;
    engine::MovieClipPtr caballo, caballor, brazo, zada, vod;
    float altoVod = 0, altoZada = 0; // their heights on their first frames
    float yRelincho = 0;             // where the horse stood when it reared

protected:
    EspecialJinete();

private:
    // The horse rears, and brings its hooves down again.
    void relincha();
};

} // namespace volt
