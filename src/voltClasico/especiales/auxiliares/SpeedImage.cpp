#include "voltClasico/especiales/auxiliares/SpeedImage.h"

namespace volt {

std::shared_ptr<SpeedImage> SpeedImage::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<SpeedImage>(new SpeedImage(std::move(textura)));
}

SpeedImage::SpeedImage(std::shared_ptr<engine::Texture> textura) : engine::Image(std::move(textura)) {
    setTouchable(false);
}

void SpeedImage::init(int cx, int pasos, int pasoi, int dx, int cy, int dy) {
    corx = cx;
    loopr = pasos;
    loopi = pasoi;
    avancex = dx;
    cory = cy;
    avancey = dy;
}

void SpeedImage::advance() {
    // Back at the start of its loop: a jump, drawn there at once rather than slid back.
    if (loopi == 0) jumped();
    setX(float(corx + avancex * loopi));
    if (avancey != 0) setY(float(cory + avancey * loopi));
    if (++loopi >= loopr) loopi = 0;
}

} // namespace volt
