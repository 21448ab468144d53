#pragma once

#include "voltTilin/arte/Particula.h"

namespace volt {

// A bit of straw: a straight drift with a spin for `loopr` frames, then back to the origin.
class AirParticle : public Particula {
public:
    // Speeds and spin (degrees a frame) as minimum + ceil(random x range); a cycle of
    // `repeticiones` frames; with `randominit` a random phase. Turned at random to start.
    static std::shared_ptr<AirParticle> create(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                               double miny, double vy, double minrot, double vrot, int repeticiones,
                                               bool randominit);
    // Built ahead, drawing nothing: init gives it its speeds before it shows.
    static std::shared_ptr<AirParticle> create(std::shared_ptr<engine::Texture> textura);
    // Starts it as create does, with the same draws in the same order, from the pose of a new one.
    void init(double minx, double vx, double miny, double vy, double minrot, double vrot, int repeticiones,
              bool randominit);
    void advance();

    double rot = 0; // radians a frame
    int loopi = 0, loopr = 0;

protected:
    AirParticle(std::shared_ptr<engine::Texture> textura, bool centrada);
    // Back in the pose of a new one: at the origin, unturned, unscaled, opaque, shown, phase 0.
    void pose0();
    // The speeds, the spin and the first turn drawn, from the pose of a new one.
    void sortea(double minx, double vx, double miny, double vy, double minrot, double vrot, int repeticiones);
};

} // namespace volt
