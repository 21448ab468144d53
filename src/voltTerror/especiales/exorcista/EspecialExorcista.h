#pragma once

#include "moviles/Especial.h"

#include "engine/display/MovieClip.h"

namespace volt {

// A possessed bed with a priest on it shakes the vehicle up and down at 72 points a frame for 125
// frames, under three strikes of lightning that flash the sky white; it lets the vehicle go at a
// random speed.
class EspecialExorcista : public Especial {
public:
    static constexpr double kPaso = 72;
    static constexpr double kLimite = 9000;

    static std::shared_ptr<EspecialExorcista> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialExorcista"; }

    double avance = 0;
    double frame = 0;
    engine::SpritePtr cama;
    engine::MovieClipPtr zada, vod, rayo;
    // The lightning is showing and flashes when its animation reaches its last frame.
    bool rayoVisible = false;
    float altoCama = 0; // the bed's height with its riders on their first frames

protected:
    EspecialExorcista();

private:
    // Shows the lightning and plays it with its thunder.
    void relampago();
};

} // namespace volt
