#include "voltClasico/especiales/auxiliares/AirParticle.h"

namespace volt {

std::shared_ptr<AirParticle> AirParticle::create(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                                 double miny, double vy, double minrot, double vrot,
                                                 int repeticiones, bool randominit) {
    auto p = std::shared_ptr<AirParticle>(
        new AirParticle(std::move(textura), false, minx, vx, miny, vy, minrot, vrot, repeticiones));
    if (randominit) p->loopi = techo(p->loopr);
    return p;
}

AirParticle::AirParticle(std::shared_ptr<engine::Texture> textura, bool centrada, double minx, double vx,
                         double miny, double vy, double minrot, double vrot, int repeticiones)
    : Particula(std::move(textura), centrada) {
    loopr = repeticiones;
    dx = azar(minx, vx);
    dy = -azar(miny, vy);
    rot = azar(minrot, vrot) * kRadianes;
    gira(techo(360));
}

void AirParticle::advance() {
    if (loopi == loopr) {
        // Born again at the origin: a jump, not a slide back.
        jumped();
        setPosition(0, 0);
        loopi = 0;
        return;
    }
    ++loopi;
    mueve();
    setRotation(rotation() + float(rot));
}

} // namespace volt
