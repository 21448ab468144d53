/*
 * Switches the horse's tail between two clips, one for coming out and one for pulling, with one of
 * them on display at a time. salir() plays the first, jalar() swaps in the second, and reposo()
 * returns to the first part-way through. Showing a clip and advancing it are separate: each change
 * also has to update the shared juggler.
 */
#include "voltEscenario/arte/ColaCaballo.h"

#include "voltTilin/VoltEscenario.h"

namespace volt {

void rellenaJalon(engine::MovieClip& clip, const std::string& prefix, double segundos) {
    auto a = VoltEscenario::textura(prefix + "0005");
    auto b = VoltEscenario::textura(prefix + "0006");
    if (!a || !b) return;
    // At 25 fps a pair adds 0.08 s, so a 7-frame clip of 0.28 s gets 22 pairs and ends at 2.04 s.
    while (clip.totalTime() < segundos) {
        clip.addFrame(a);
        clip.addFrame(b);
    }
}

std::shared_ptr<ColaCaballo> ColaCaballo::create() {
    auto c = std::shared_ptr<ColaCaballo>(new ColaCaballo());
    c->construye();
    return c;
}

void ColaCaballo::construye() {
    tipo = "deco";
    setPivotY(300);
    cola_ = engine::MovieClip::create(VoltEscenario::texturas("cola_caballo_sale"), 25);
    cola_->setLoop(false);
    colaj_ = engine::MovieClip::create(VoltEscenario::texturas("cola_caballo_jala"), 25);
    colaj_->setLoop(false);
    rellenaJalon(*colaj_, "cola_caballo_jala", 2.0);
    reset();
}

void ColaCaballo::muestra(const engine::MovieClipPtr& clip) {
    // Already on display, so the child list is left alone. The juggler is not touched here;
    // callers handle it.
    if (clip->parent() == this) return;
    removeChildren();
    addChild(clip);
}

void ColaCaballo::reset() {
    auto& j = VoltEscenario::juggler();
    cola_->stop();
    colaj_->stop();
    // Taken off the juggler as well, so neither clip advances until salir() or jalar() adds it
    // again.
    j.remove(cola_);
    j.remove(colaj_);
    muestra(cola_);
}

void ColaCaballo::salir() {
    auto& j = VoltEscenario::juggler();
    muestra(cola_);
    if (!j.contains(cola_)) j.add(cola_);
    cola_->play();
}

void ColaCaballo::jalar() {
    auto& j = VoltEscenario::juggler();
    // The outgoing clip would otherwise keep advancing while hidden.
    j.remove(cola_);
    muestra(colaj_);
    if (!j.contains(colaj_)) j.add(colaj_);
    colaj_->play();
}

void ColaCaballo::reposo() {
    auto& j = VoltEscenario::juggler();
    j.remove(colaj_);
    colaj_->pause();
    // Index 8 is the ninth frame, so the clip needs at least nine; a shorter one carries on from
    // where it stood.
    if (cola_->numFrames() > 8) cola_->setCurrentFrame(8);
    muestra(cola_);
    if (!j.contains(cola_)) j.add(cola_);
    cola_->play();
}

} // namespace volt
