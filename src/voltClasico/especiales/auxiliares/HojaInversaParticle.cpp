/*
 * Sends a particle across the screen to the right, pass after pass, with a wait beyond the right
 * edge. init draws the speeds and a starting place. After that x tells advance what to do: past
 * the screen width it counts calls, otherwise it moves and turns the particle.
 */
#include "voltClasico/especiales/auxiliares/HojaInversaParticle.h"

#include "VoltMain.h"
#include "util/Random.h"

#include <cmath>

namespace volt {

std::shared_ptr<HojaInversaParticle> HojaInversaParticle::create(std::shared_ptr<engine::Texture> textura,
                                                                 double minx, double vx, double cory, double miny,
                                                                 double vy, double minrot, double vrot, int pausa) {
    return std::shared_ptr<HojaInversaParticle>(
        new HojaInversaParticle(std::move(textura), minx, vx, cory, miny, vy, minrot, vrot, pausa));
}

std::shared_ptr<HojaInversaParticle> HojaInversaParticle::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<HojaInversaParticle>(new HojaInversaParticle(std::move(textura)));
}

HojaInversaParticle::HojaInversaParticle(std::shared_ptr<engine::Texture> textura) : Particula(std::move(textura), false) {}

HojaInversaParticle::HojaInversaParticle(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                         double cory_, double miny, double vy, double minrot, double vrot,
                                         int pausa_)
    : Particula(std::move(textura), false) {
    init(minx, vx, cory_, miny, vy, minrot, vrot, pausa_);
}

void HojaInversaParticle::init(double minx, double vx, double cory_, double miny, double vy, double minrot,
                               double vrot, int pausa_) {
    cory = cory_;
    pausa = pausa_;
    ipausa = 0;
    // Cleared first because the draws below are skipped when minrot and vrot are both 0; a reused
    // particle would otherwise keep its old spin and turn.
    rot = 0;
    setRotation(0);
    dx = azar(minx, vx);
    dy = azar(miny, vy);
    if (minrot != 0 || vrot != 0) {
        rot = azar(minrot, vrot) * kRadianes;
        gira(techo(360));
    }
    if (pausa != 0) {
        // Being past the right edge puts it in the waiting state at once. With pausa 100 and a
        // draw of 40, the first pass starts on the 61st call.
        setX(float(VoltMain::screenWidth + 100));
        ipausa = techo(pausa);
    } else {
        setX(float(std::ceil(Random::random() * VoltMain::screenWidth)));
    }
    setY(float(cory));
}

void HojaInversaParticle::advance() {
    // Only the right edge is tested, so dx has to carry the particle to the right for a pass to
    // end.
    if (x() > VoltMain::screenWidth) {
        if (ipausa++ >= pausa) {
            ipausa = 0;
            // Going back to cory undoes the height that dy added during the pass; the speeds and
            // the turn are kept.
            setPosition(0, float(cory));
        }
        return;
    }
    mueve();
    setRotation(rotation() + float(rot));
}

} // namespace volt
