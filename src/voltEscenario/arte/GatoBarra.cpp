/*
 * Centres a bar's pivot and measures how tall the bar stands when turned, which Gato uses to raise
 * its stages.
 */
#include "voltEscenario/arte/GatoBarra.h"

#include <cmath>

namespace volt {

std::shared_ptr<GatoBarra> GatoBarra::create(std::shared_ptr<engine::Texture> texture) {
    return std::shared_ptr<GatoBarra>(new GatoBarra(std::move(texture)));
}

GatoBarra::GatoBarra(std::shared_ptr<engine::Texture> texture) : engine::Image(std::move(texture)) {
    setPivot(quadWidth() / 2, quadHeight() / 2);
}

double GatoBarra::alturaRotada() const {
    const double r = rotation();
    // Height of the rotated rectangle's bounding box: a 40 x 6 bar measures 6 when flat and 40 at
    // a quarter turn.
    return quadWidth() * std::abs(std::sin(r)) + quadHeight() * std::abs(std::cos(r));
}

} // namespace volt
