/*
 * Adds a vertical bob to a frame animation, in waves of random direction and length. nuevaOla
 * draws a wave; advance then adds dy * j to y while j climbs from 0 and returns to 0, where the
 * next wave is drawn.
 */
#include "voltClasico/especiales/auxiliares/AvionParticle.h"

#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/arte/Particula.h"

#include <algorithm>

namespace volt {

std::shared_ptr<AvionParticle> AvionParticle::create(std::vector<std::shared_ptr<engine::Texture>> texturas,
                                                     float fps) {
    auto a = armada(std::move(texturas), fps);
    a->init();
    return a;
}

std::shared_ptr<AvionParticle> AvionParticle::armada(std::vector<std::shared_ptr<engine::Texture>> texturas,
                                                     float fps) {
    return std::shared_ptr<AvionParticle>(new AvionParticle(std::move(texturas), fps));
}

AvionParticle::AvionParticle(std::vector<std::shared_ptr<engine::Texture>> texturas, float fps)
    : engine::MovieClip(std::move(texturas), fps) {
    setTouchable(false);
}

void AvionParticle::init() {
    repon(*this);
    j = 0;
    nuevaOla();
    // Drawn even when there are no frames, so the number of draws does not depend on the picture
    // list.
    const int inicio = Particula::techo(45);
    if (numFrames() > 0) setCurrentFrame(std::min(inicio, numFrames() - 1));
}

void AvionParticle::nuevaOla() {
    dy = Particula::techo(2) == 1 ? 0.1 : -0.1;
    i = 15 + Particula::techo(20);
    b = true;
}

void AvionParticle::advance() {
    setY(float(y() + dy * j));
    j += b ? 1 : -1;
    // With i 20, j climbs to 10 and falls back in 20 calls, which shifts the plane by 10 points in
    // all.
    if (j >= i / 2.0) b = false;
    if (j == 0) nuevaOla();
}

} // namespace volt
