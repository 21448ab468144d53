#pragma once

#include "voltTilin/arte/Particula.h"

namespace volt {

// A coin thrown up that falls back under gravity and starts over: `loopr` frames of flight, then
// one frame back at the origin with the launch speeds.
class GravityParticle : public Particula {
public:
    static std::shared_ptr<GravityParticle> create(std::shared_ptr<engine::Texture> textura);

    // Sideways speed minx + ceil(random x vx), upward speed miny + ceil(random x vy), a cycle of
    // `repeticiones` frames, moving right when `direccion`; with `randominit` a random phase (the
    // position still starts at the origin). Puts a particle shown before back in the pose of a new one.
    void init(double minx, double vx, double miny, double vy, int repeticiones, bool direccion, bool randominit);
    void advance();

    int loopi = 0, loopr = 0;
    bool bdir = true;
    double dx0 = 0, dy0 = 0;

protected:
    explicit GravityParticle(std::shared_ptr<engine::Texture> textura);
};

} // namespace volt
