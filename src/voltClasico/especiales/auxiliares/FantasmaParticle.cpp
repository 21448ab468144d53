/*
 * Moves a particle up the screen in a zigzag and brings it back at the bottom after a wait. init
 * draws the speed, the starting height and the sway phase. From then on y decides what advance
 * does: above the top by more than its height the particle waits, and anywhere else it rises.
 */
#include "voltClasico/especiales/auxiliares/FantasmaParticle.h"

#include "VoltMain.h"
#include "util/Random.h"

#include <cmath>

namespace volt {

std::shared_ptr<FantasmaParticle> FantasmaParticle::create(std::shared_ptr<engine::Texture> textura, double miny,
                                                           double vy, int pausa) {
    return std::shared_ptr<FantasmaParticle>(new FantasmaParticle(std::move(textura), miny, vy, pausa));
}

std::shared_ptr<FantasmaParticle> FantasmaParticle::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<FantasmaParticle>(new FantasmaParticle(std::move(textura)));
}

FantasmaParticle::FantasmaParticle(std::shared_ptr<engine::Texture> textura) : Particula(std::move(textura), false) {}

FantasmaParticle::FantasmaParticle(std::shared_ptr<engine::Texture> textura, double miny, double vy, int pausa_)
    : Particula(std::move(textura), false) {
    init(miny, vy, pausa_);
}

void FantasmaParticle::init(double miny, double vy, int pausa_) {
    pausa = pausa_;
    ipausa = 0;
    dy = azar(miny, vy);
    if (pausa != 0) {
        setY(float(VoltMain::screenHeight + 100));
        // This count shortens the first wait above the top: with pausa 100 and a draw of 40, that
        // wait takes 61 calls instead of 101.
        ipausa = techo(pausa);
    } else {
        setY(float(std::ceil(Random::random() * VoltMain::screenHeight)));
    }
    // Gives a phase from 6 to 10, so the first sideways step is 9 points or less and the first
    // turn comes within five calls.
    ix = 5 + techo(5);
    bx = techo(2) == 1;
}

void FantasmaParticle::advance() {
    if (y() < -height()) {
        if (ipausa++ >= pausa) {
            ipausa = 0;
            setY(float(VoltMain::screenHeight));
        }
        return;
    }
    // One leg of the sway adds 15 + 14 + ... + 5 = 110 points over eleven calls; the next leg
    // takes them back.
    const float lado = float(15 - ix);
    setPosition(bx ? x() - lado : x() + lado, float(y() - dy));
    if (ix == 10) {
        ix = 0;
        bx = !bx;
    } else {
        ++ix;
    }
}

} // namespace volt
