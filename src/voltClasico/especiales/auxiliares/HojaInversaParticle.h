#pragma once

#include "voltTilin/arte/Particula.h"

namespace volt {

// The mirror of the leaf (a bat): it crosses the screen to the right, then waits `pausa` + 1 frames
// off the right edge before a new pass starts at x 0, at its start height.
class HojaInversaParticle : public Particula {
public:
    // Speeds as minimum + ceil(random x range); a spin (degrees a frame) and a random first turn only
    // when minrot or vrot is not 0. With a pause it starts off screen, part-way through a random wait;
    // without one, at a random x on the screen.
    static std::shared_ptr<HojaInversaParticle> create(std::shared_ptr<engine::Texture> textura, double minx,
                                                       double vx, double cory, double miny, double vy, double minrot,
                                                       double vrot, int pausa = 0);
    // One not started yet (no draws): init starts it.
    static std::shared_ptr<HojaInversaParticle> create(std::shared_ptr<engine::Texture> textura);
    // Starts the bat again as a fresh one with these speeds (the same draws as create).
    void init(double minx, double vx, double cory, double miny, double vy, double minrot, double vrot,
              int pausa = 0);
    void advance();

    double rot = 0; // radians a frame
    double cory = 0;
    int pausa = 0, ipausa = 0;

protected:
    explicit HojaInversaParticle(std::shared_ptr<engine::Texture> textura);
    HojaInversaParticle(std::shared_ptr<engine::Texture> textura, double minx, double vx, double cory, double miny,
                        double vy, double minrot, double vrot, int pausa);
};

} // namespace volt
