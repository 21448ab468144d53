#pragma once

#include "moviles/Especial.h"

#include <vector>

namespace volt {

class AvionParticle;

// A paper plane carries the vehicle among smaller paper planes, rising and sinking in waves: 100
// points a frame until the distance, which adds the incoming step, reaches 20000; then 50, -20.
class EspecialPapel : public Especial {
public:
    static constexpr double kPaso = 100;
    static constexpr double kLimite = 20000;
    static constexpr int kPequenos = 5; // the smaller planes

    static std::shared_ptr<EspecialPapel> create();

    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialPapel"; }

    double avance = 0;
    // The wave: its direction, length and position in frames, and whether it is in its rising half.
    int dya = 1, ia = 0, ja = 0;
    bool ba = true;
    engine::SpritePtr avion, avionBase, avionesHolder;
    engine::ImagePtr alaFrente, alaTras, cuerpo;
    std::shared_ptr<engine::MovieClip> ellos, viento1, viento2;
    std::vector<std::shared_ptr<AvionParticle>> aviones;

protected:
    EspecialPapel();

private:
    void nuevaOla();
    std::shared_ptr<engine::MovieClip> viento() const;
    static void sopla(engine::MovieClip& v, float x, float y, int inicio);
};

} // namespace volt
