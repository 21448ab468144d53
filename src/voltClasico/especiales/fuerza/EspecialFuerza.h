#pragma once

#include "moviles/Especial.h"

#include <functional>

namespace volt {

// Zada and Vod brawl across the screen, each blow flashing white and shaking the camera: 77 points
// a frame until the distance given reaches 13860 (the 181st frame), then 45, 0.
class EspecialFuerza : public Especial {
public:
    static constexpr double kPaso = 77;
    static constexpr double kLimite = 13860;

    static std::shared_ptr<EspecialFuerza> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialFuerza"; }

    double avance = 0;
    bool bgolpe = true; // a blow may register
    bool bfinal = false; // the final clash: no blow registers any more
    int golpes = 0;      // blows registered in this set piece
    engine::ImagePtr zada, kikepbase, vod;
    engine::SpritePtr kikep;
    std::shared_ptr<engine::MovieClip> gusp, brillo;

protected:
    EspecialFuerza();

private:
    // The round's middle height and the screen's size, for the brawl's steps.
    float C_ = 0, W_ = 0, H_ = 0;
    bool enEscena_ = false; // from initFin to reset
    void zadaPelea();
    void zadaParado();
    void vodPelea();
    void vodParado();
    void pelea();
    void finBrillo();
};

} // namespace volt
