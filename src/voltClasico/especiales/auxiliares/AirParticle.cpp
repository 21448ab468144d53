/*
 * Runs a particle through a repeating cycle of loopr moving frames and one frame that puts it back
 * at the origin. Both a new particle and a reused one get their speeds, spin and first turn from
 * sortea, which first calls pose0 to clear what an earlier showing left. The speeds are drawn once
 * and kept for later cycles.
 */
#include "voltClasico/especiales/auxiliares/AirParticle.h"

#include "voltClasico/especiales/auxiliares/Montaje.h"

namespace volt {

std::shared_ptr<AirParticle> AirParticle::create(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                                 double miny, double vy, double minrot, double vrot,
                                                 int repeticiones, bool randominit) {
    auto p = create(std::move(textura));
    p->init(minx, vx, miny, vy, minrot, vrot, repeticiones, randominit);
    return p;
}

std::shared_ptr<AirParticle> AirParticle::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<AirParticle>(new AirParticle(std::move(textura), false));
}

AirParticle::AirParticle(std::shared_ptr<engine::Texture> textura, bool centrada)
    : Particula(std::move(textura), centrada) {}

void AirParticle::pose0() {
    repon(*this);
    loopi = 0;
}

void AirParticle::sortea(double minx, double vx, double miny, double vy, double minrot, double vrot,
                         int repeticiones) {
    pose0();
    loopr = repeticiones;
    dx = azar(minx, vx);
    dy = -azar(miny, vy);
    rot = azar(minrot, vrot) * kRadianes;
    gira(techo(360));
}

void AirParticle::init(double minx, double vx, double miny, double vy, double minrot, double vrot,
                       int repeticiones, bool randominit) {
    sortea(minx, vx, miny, vy, minrot, vrot, repeticiones);
    // Only the phase changes, not the position, so just the first cycle is cut short: with loopr
    // 60 and a draw of 45, 15 moving frames come before the jump.
    if (randominit) loopi = techo(loopr);
}

void AirParticle::advance() {
    // The test is for equality, so loopi must never start above loopr. The turn is not reset here
    // and carries on into the next cycle.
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
