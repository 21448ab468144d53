/*
 * Throws a particle from the origin along an arc and repeats that same arc. init draws the launch
 * speeds once and keeps them in dx0 and dy0, because advance changes dy in flight and each new
 * cycle has to start from the first values.
 */
#include "voltClasico/especiales/auxiliares/GravityParticle.h"

#include "voltClasico/especiales/auxiliares/Montaje.h"

namespace volt {

std::shared_ptr<GravityParticle> GravityParticle::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<GravityParticle>(new GravityParticle(std::move(textura)));
}

GravityParticle::GravityParticle(std::shared_ptr<engine::Texture> textura) : Particula(std::move(textura), false) {}

void GravityParticle::init(double minx, double vx, double miny, double vy, int repeticiones, bool direccion,
                           bool randominit) {
    repon(*this);
    loopi = 0;
    loopr = repeticiones;
    bdir = direccion;
    dx = dx0 = azar(minx, vx);
    dy = dy0 = -azar(miny, vy);
    if (randominit) loopi = techo(loopr);
}

void GravityParticle::advance() {
    if (loopi == loopr) {
        // Born again at the origin: a jump, not a slide back.
        jumped();
        setPosition(0, 0);
        loopi = 0;
        dx = dx0;
        dy = dy0;
        return;
    }
    ++loopi;
    // Gravity with a little drag: a dy of -10 becomes -8.91, then about -7.83. A long fall levels
    // off towards 99 points a frame.
    dy = (dy + 1) * 0.99;
    setPosition(float(bdir ? x() + dx : x() - dx), float(y() + dy));
}

} // namespace volt
