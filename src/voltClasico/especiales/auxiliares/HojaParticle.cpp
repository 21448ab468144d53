/*
 * Keeps a particle crossing the screen to the left with no wait between passes. init draws the
 * speeds, the spin, a first turn and a place on the screen. advance moves it until x is below -10,
 * then puts it back at the right edge with the same speeds and turn.
 */
#include "voltClasico/especiales/auxiliares/HojaParticle.h"

#include "VoltMain.h"
#include "util/Random.h"

#include <cmath>

namespace volt {

std::shared_ptr<HojaParticle> HojaParticle::create(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                                   double cory, double miny, double vy, double minrot, double vrot) {
    return std::shared_ptr<HojaParticle>(new HojaParticle(std::move(textura), minx, vx, cory, miny, vy, minrot, vrot));
}

std::shared_ptr<HojaParticle> HojaParticle::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<HojaParticle>(new HojaParticle(std::move(textura)));
}

HojaParticle::HojaParticle(std::shared_ptr<engine::Texture> textura) : Particula(std::move(textura), false) {}

HojaParticle::HojaParticle(std::shared_ptr<engine::Texture> textura, double minx, double vx, double cory_,
                           double miny, double vy, double minrot, double vrot)
    : Particula(std::move(textura), false) {
    init(minx, vx, cory_, miny, vy, minrot, vrot);
}

void HojaParticle::init(double minx, double vx, double cory_, double miny, double vy, double minrot, double vrot) {
    cory = cory_;
    // Clears the turn of an earlier run before gira applies the new first one.
    setRotation(0);
    dx = azar(minx, vx);
    dy = azar(miny, vy);
    rot = azar(minrot, vrot) * kRadianes;
    gira(techo(360));
    // The x draw comes last, after the speeds, spin and turn; changing that order would give other
    // values from the same random sequence.
    setPosition(float(std::ceil(VoltMain::screenWidth * Random::random())), float(cory));
}

void HojaParticle::advance() {
    if (x() < -10) {
        // Height is reset too, so the drift from dy does not build up from pass to pass. This call
        // neither moves nor turns the leaf.
        setPosition(float(VoltMain::screenWidth), float(cory));
        return;
    }
    mueve();
    setRotation(rotation() + float(rot));
}

} // namespace volt
