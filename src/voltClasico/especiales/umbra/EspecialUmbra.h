#pragma once

#include "moviles/Especial.h"

#include <vector>

namespace volt {

class SpeedImage;

// Zada, two bandana tails streaming behind him, and Vod run along a rope bridge and leap off it:
// 133 points a frame with a camera shake while they run, a rising-then-falling arc after the leap,
// until the distance reaches 20000 (the 151st frame), then 50, 0.
class EspecialUmbra : public Especial {
public:
    static constexpr double kPaso = 133;
    static constexpr double kLimite = 20000;
    static constexpr double kSalto = -35;
    static constexpr int kLineas = 6; // speed lines

    static std::shared_ptr<EspecialUmbra> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialUmbra"; }

    double avance = 0;
    bool bsalto = false;
    bool bcamara = false;
    double cambioy = kSalto;
    engine::SpritePtr puente, barandal, umbra, speed;
    std::shared_ptr<engine::MovieClip> zada, banda1, banda2, vod;
    std::vector<std::shared_ptr<SpeedImage>> lineas;

protected:
    EspecialUmbra();

private:
    engine::SpritePtr fila(std::string_view textura, float ancho) const;
};

} // namespace volt
