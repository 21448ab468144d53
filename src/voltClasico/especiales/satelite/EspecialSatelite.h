#pragma once

#include "moviles/Especial.h"

namespace volt {

// A craft dives from high in the sky with the camera shaking harder after each of its two flashes:
// 166, 25.5 a frame until the distance reaches 24900 (the 150th frame), then a climb at 45, -45.
class EspecialSatelite : public Especial {
public:
    static constexpr double kPaso = 166;
    static constexpr double kBaja = 25.5;
    static constexpr double kLimite = 24900;

    static std::shared_ptr<EspecialSatelite> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void reset() override;
    const char* clase() const override { return "EspecialSatelite"; }

    double avance = 0;
    bool bcamara = false;
    int cambioy = 2; // the shake's amplitude in points
    std::shared_ptr<engine::MovieClip> nave;

protected:
    EspecialSatelite();

private:
    void destello();
};

} // namespace volt
