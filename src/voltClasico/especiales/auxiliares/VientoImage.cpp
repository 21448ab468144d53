/*
 * Animates a still, tilted picture by sliding a clip window over it: the constructor measures the
 * turned picture to fix the step, `init` sets the phase, and each `advance` moves the window by
 * one step.
 */
#include "voltClasico/especiales/auxiliares/VientoImage.h"

#include "voltTilin/arte/Particula.h"

namespace volt {

std::shared_ptr<VientoImage> VientoImage::create(std::shared_ptr<engine::Texture> textura, double grados, int pasos,
                                                 int pasoi, double ancho) {
    return std::shared_ptr<VientoImage>(new VientoImage(std::move(textura), grados, pasos, pasoi, ancho));
}

VientoImage::VientoImage(std::shared_ptr<engine::Texture> textura, double grados, int pasos, int pasoi, double ancho)
    : loopi(pasoi), loopr(pasos), ancho_(ancho) {
    setTouchable(false);
    imagen = engine::Image::create(std::move(textura));
    imagen->setPivotY(imagen->height());
    imagen->setRotation(float(grados * Particula::kRadianes));
    addChild(imagen);
    // Measured after the turn, so the step divides the width of the tilted picture, not of the
    // upright one.
    const engine::Rectangle b = getBounds(this);
    avance = pasos > 0 ? b.width / pasos : 0;
    // The streak is moved down so that its top lies on the window's top edge.
    imagen->setY(imagen->y() + b.height);
    rect_ = {float(-ancho_ / 2 + avance * loopi), 0, float(ancho_), b.height};
    setClipRect(rect_);
}

// `pasoi` must not exceed `loopr`: `advance` wraps only when the two are equal.
void VientoImage::init(int pasoi) {
    loopi = pasoi;
    rect_.x = float(-ancho_ / 2 + avance * loopi);
    setClipRect(rect_);
}

void VientoImage::advance() {
    if (loopi == loopr) {
        loopi = 0;
        // The step below is added on this call too: with `ancho_` 20 and a step of 10, x goes to
        // -10 and then to 0.
        rect_.x = float(-ancho_ / 2);
    } else {
        ++loopi;
    }
    rect_.x = float(rect_.x + avance);
    setClipRect(rect_);
}

} // namespace volt
