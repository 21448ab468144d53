/*
 * Builds the card from a frame and, over it, the optional picture; the whole card ignores touches.
 */
#include "voltTilin/arte/EspecialPortada.h"

#include "voltTilin/displayUtil/Ventana.h"

namespace volt {

std::shared_ptr<EspecialPortada> EspecialPortada::create(std::shared_ptr<engine::Texture> portada) {
    return std::shared_ptr<EspecialPortada>(new EspecialPortada(std::move(portada)));
}

EspecialPortada::EspecialPortada(std::shared_ptr<engine::Texture> portada) {
    setTouchable(false);
    marco_ = Ventana::create(kAncho, kAlto, false);
    addChild(marco_);
    // With no texture imagen_ stays null, so users of imagen() must allow for that.
    if (portada) {
        imagen_ = engine::Image::create(std::move(portada));
        imagen_->setPosition(kMargen, kMargen);
        addChild(imagen_);
    }
}

} // namespace volt
