/*
 * Runs a puff that drifts, turns, grows and fades for loopr frames, then starts again at the
 * origin, opaque and at normal size. It shares AirParticle's starting pose and draws but has its
 * own motion, which subtracts dx from x. init can also change the picture of a particle built
 * earlier.
 */
#include "voltClasico/especiales/auxiliares/PolvoParticle.h"

namespace volt {

std::shared_ptr<PolvoParticle> PolvoParticle::create(std::shared_ptr<engine::Texture> textura, double minx,
                                                     double vx, double miny, double vy, double minrot, double vrot,
                                                     int repeticiones, bool randominit) {
    // Copied rather than moved, because init still needs the pointer.
    auto p = create(textura);
    p->init(std::move(textura), minx, vx, miny, vy, minrot, vrot, repeticiones, randominit);
    return p;
}

std::shared_ptr<PolvoParticle> PolvoParticle::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<PolvoParticle>(new PolvoParticle(std::move(textura)));
}

PolvoParticle::PolvoParticle(std::shared_ptr<engine::Texture> textura) : AirParticle(std::move(textura), true) {}

void PolvoParticle::init(std::shared_ptr<engine::Texture> textura, double minx, double vx, double miny, double vy,
                         double minrot, double vrot, int repeticiones, bool randominit) {
    // Done before the picture changes, so that the size and pivot below are taken from an
    // unscaled, unturned particle.
    pose0();
    if (textura != texture()) {
        setTexture(std::move(textura));
        if (texture()) readjustSize();
        else setSize(0, 0);
        setPivot(width() / 2, height() / 2);
    }
    sortea(minx, vx, miny, vy, minrot, vrot, repeticiones);
    // Makes alpha reach 0 on the last moving frame: with 50 frames da is 0.02, so at phase 25
    // alpha is 0.5 and the scale 6. The test avoids a division by zero.
    da = repeticiones > 0 ? 1.0 / repeticiones : 1.0;
    if (randominit) {
        loopi = techo(loopr);
        // Matches where that many calls of advance would have brought it: with dx 3, dy -2 and
        // phase 10, the position is (-30, -20) and the scale 3.
        setPosition(float(-dx * loopi), float(dy * loopi));
        setAlpha(float(1 - da * loopi));
        setScale(float(1 + 0.2 * loopi));
    }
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
