/*
 * Creates the layer empty and posts the picture's loading to the main-thread queue, whose task
 * hands the result to setTextura. A failed load is logged and passes null on, which leaves the
 * layer without an image.
 */
#include "voltEscenario/arte/EscenarioEspacio.h"

#include "engine/platform/MainThreadQueue.h"

#include <iostream>

namespace volt {

std::shared_ptr<EscenarioEspacio> EscenarioEspacio::create(float ancho, float alto, const std::string& ruta) {
    auto e = std::shared_ptr<EscenarioEspacio>(new EscenarioEspacio());
    e->tipo = "movily";
    e->factory = 100;
    e->ancho_ = ancho;
    e->alto_ = alto;
    if (!ruta.empty()) {
        // A weak pointer lets the layer be destroyed before the queued task runs; the task then
        // does nothing.
        std::weak_ptr<EscenarioEspacio> self = e;
        engine::MainThreadQueue::instance().post([self, ruta] {
            auto s = self.lock();
            if (!s) return;
            std::string error;
            auto t = engine::Texture::fromFile(ruta, 1, &error);
            if (!t) std::cerr << "espacio: " << error << "\n";
            s->setTextura(std::move(t));
        });
    }
    return e;
}

void EscenarioEspacio::setTextura(std::shared_ptr<engine::Texture> textura) {
    if (imagen_) {
        imagen_->removeFromParent();
        imagen_.reset();
    }
    if (!textura) return;
    imagen_ = engine::Image::create(std::move(textura));
    // The tile is a 128 x 128 picture loaded at scale 1, so it repeats every 128 units.
    imagen_->setSize(ancho_, alto_ + kExtra);
    imagen_->setTiled(true);
    imagen_->setY(-kExtra);
    addChild(imagen_);
}

} // namespace volt
