#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

namespace volt {

// The two riders shamble along the ground at 5 points a frame until a car runs into them; their
// pieces fly, the screen flashes red, and the vehicle climbs away covering what is left of 20000
// points in 75 frames.
class EspecialZombies : public Especial {
public:
    static constexpr double kPasoLento = 5;
    static constexpr double kLimite = 20000;
    static constexpr double kVuelo = 75;    // frames from the impact to the end
    static constexpr double kSubida = -10;  // the vertical step after the impact
    static constexpr double kPasoFinal = 50;
    static constexpr int kPedazos = 13;

    static std::shared_ptr<EspecialZombies> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialZombies"; }

    double avance = 0;
    double vel = 0;      // the step after the impact
    bool banvel = false; // the impact has happened
    engine::MovieClipPtr zada, vod;
    engine::ImagePtr carro;
    engine::SpritePtr pedazosHolder;
    std::shared_ptr<engine::Quad> bquad;

protected:
    EspecialZombies();

private:
    // The car reaches Zada: the two burst into pieces.
    void impacto();
};

} // namespace volt
