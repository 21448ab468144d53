#pragma once

#include "voltTilin/arte/Particula.h"

namespace volt {

// A leaf blown across the screen: it drifts and spins, and once it has left by the left edge it
// comes back at the right edge at its start height. Only leaving to the left restarts it, so its
// dx is negative in use.
class HojaParticle : public Particula {
public:
    // Speeds and spin (degrees a frame) as minimum + ceil(random x range); starts at a random x on
    // the screen, at height `cory`.
    static std::shared_ptr<HojaParticle> create(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                                double cory, double miny, double vy, double minrot, double vrot);
    // One not started yet (no draws): init starts it.
    static std::shared_ptr<HojaParticle> create(std::shared_ptr<engine::Texture> textura);
    // Starts the leaf again as a fresh one with these speeds (the same draws as create).
    void init(double minx, double vx, double cory, double miny, double vy, double minrot, double vrot);
    void advance();

    double rot = 0; // radians a frame
    double cory = 0;

protected:
    explicit HojaParticle(std::shared_ptr<engine::Texture> textura);
    HojaParticle(std::shared_ptr<engine::Texture> textura, double minx, double vx, double cory, double miny,
                 double vy, double minrot, double vrot);
};

} // namespace volt
