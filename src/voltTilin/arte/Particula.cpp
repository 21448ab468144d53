/*
 * Implements the centred pivot, the turning and the random draws that moving images share.
 */
#include "voltTilin/arte/Particula.h"

#include "util/Random.h"

#include <cmath>

namespace volt {

std::shared_ptr<Particula> Particula::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<Particula>(new Particula(std::move(textura), true));
}

Particula::Particula(std::shared_ptr<engine::Texture> textura, bool centrada) : engine::Image(std::move(textura)) {
    setTouchable(false);
    if (centrada) setPivot(width() / 2, height() / 2);
}

// The rotation is held in radians, so 90 degrees adds about 1.571.
void Particula::gira(double grados) { setRotation(float(rotation() + grados * kRadianes)); }

// With minimo 2, rango 5 and a draw of 0.5, the result is 2 + ceil(2.5) = 5.
double Particula::azar(double minimo, double rango) { return minimo + std::ceil(Random::random() * rango); }

int Particula::techo(int n) { return int(std::ceil(Random::random() * n)); }

} // namespace volt
