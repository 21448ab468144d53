#pragma once

#include "moviles/Especial.h"

#include <vector>

namespace volt {

class SpeedImage;

// A jet charges for 1.5 s, creeping at 10 points a frame, then fires: 90 a frame with speed lines,
// a juddering cockpit and a two-point camera shake, until the distance given reaches 8000.
class EspecialTopgus : public Especial {
public:
    static constexpr double kCarga = 10;
    static constexpr double kPaso = 90;
    static constexpr double kLimite = 8000;
    static constexpr double kAcercamiento = 1.5;

    static std::shared_ptr<EspecialTopgus> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialTopgus"; }

    double avance = 0;
    double adx = kCarga;
    int bskew = 0;
    bool bcamara = false;
    engine::SpritePtr avion;
    engine::ImagePtr cuerpo, ellos;
    std::shared_ptr<engine::MovieClip> tcharge, tinit, tloop;
    engine::SpritePtr speed;
    std::vector<std::shared_ptr<SpeedImage>> lineas;

protected:
    EspecialTopgus();

private:
    void dispara();
    void llamaEnciende();
};

} // namespace volt
