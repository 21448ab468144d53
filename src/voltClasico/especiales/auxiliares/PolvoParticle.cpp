#include "voltClasico/especiales/auxiliares/PolvoParticle.h"

namespace volt {

std::shared_ptr<PolvoParticle> PolvoParticle::create(std::shared_ptr<engine::Texture> textura, double minx,
                                                     double vx, double miny, double vy, double minrot, double vrot,
                                                     int repeticiones, bool randominit) {
    auto p = std::shared_ptr<PolvoParticle>(
        new PolvoParticle(std::move(textura), minx, vx, miny, vy, minrot, vrot, repeticiones));
    if (randominit) {
        p->loopi = techo(p->loopr);
        p->setPosition(float(-p->dx * p->loopi), float(p->dy * p->loopi));
        p->setAlpha(float(1 - p->da * p->loopi));
        p->setScale(float(1 + 0.2 * p->loopi));
    }
    return p;
}

PolvoParticle::PolvoParticle(std::shared_ptr<engine::Texture> textura, double minx, double vx, double miny,
                             double vy, double minrot, double vrot, int repeticiones)
    : AirParticle(std::move(textura), true, minx, vx, miny, vy, minrot, vrot, repeticiones) {
    da = repeticiones > 0 ? 1.0 / repeticiones : 1.0;
}

void PolvoParticle::advance() {
    if (loopi == loopr) {
        // Born again at the origin: a jump, not a slide back.
        jumped();
        setPosition(0, 0);
        setAlpha(1);
        setScale(1);
        loopi = 0;
        return;
    }
    ++loopi;
    setPosition(float(x() - dx), float(y() + dy));
    // Fade and growth follow the phase, so they do not drift over many cycles.
    setAlpha(float(1 - da * loopi));
    setRotation(rotation() + float(rot));
    setScale(float(1 + 0.2 * loopi));
}

} // namespace volt
