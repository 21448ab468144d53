/*
 * Stages a set piece that carries the vehicle level under a saucer. create loads the art, arma
 * builds the sprites, initFin places them and starts the round's special, and bonus then answers
 * each call with the step to take. The saucer and the riders are separate children of the layer,
 * so reset has to detach both.
 */
#include "voltClasico/especiales/ovni/EspecialOvni.h"

#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_ovni", {"clasico", [] { return EspecialOvni::create(); }});
}

std::shared_ptr<EspecialOvni> EspecialOvni::create() {
    auto e = std::shared_ptr<EspecialOvni>(new EspecialOvni());
    e->loadArte();
    return e;
}

EspecialOvni::EspecialOvni() : Especial("ovni", "clasico") {}

void EspecialOvni::arma() {
    desarma();
    ovni = engine::Sprite::create();
    ovniBase = imagen("ovni");
    ovni->addChild(ovniBase);
    ovniAnim = clip("ovni_anim");
    ovni->addChild(ovniAnim);
    luz = imagen("ovni_luz");
    ovni->addChild(luz);
    ellos = imagen("ellos");
}

void EspecialOvni::desarma() {
    // reset goes first because it detaches the sprites through the pointers dropped below. It also
    // runs on the first arma, when they are still null.
    reset();
    ovni.reset();
    ovniBase.reset();
    ovniAnim.reset();
    luz.reset();
    ellos.reset();
}

void EspecialOvni::initFin() {
    cuenta("iovni");
    repon(*ovniBase);
    repon(*ovniAnim);
    ovniAnim->setPosition(63, 46);
    alReloj(ovniAnim);
    repon(*luz);
    luz->setPosition(83, 83);

    quitaPortada();
    auto* r = ronda();
    const float cy = r ? float(r->centroy) : 0;
    repon(*ovni);
    ovni->setPosition(171, cy - 375);
    ovni->setRotation(radianes(29));
    repon(*ellos);
    ellos->setPosition(121, cy - ellos->height() / 2);
    if (auto* c = capa()) {
        c->addChild(ellos);
        c->addChild(ovni); // the beam falls over the riders
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

std::optional<BonusResult> EspecialOvni::bonus(double dx, double, Nave&) {
    avance += dx;
    // The test sees the incoming step already added: with steps of 100, the 99th call leaves
    // avance at 9900 and returns kPaso, and the 100th reaches 10000 and ends on 25.
    if (avance >= kLimite) return BonusResult{25, 0, true};
    return BonusResult{kPaso, 0, false};
}

void EspecialOvni::reset() {
    delReloj(ovniAnim);
    if (ovni) ovni->removeFromParent();
    if (ellos) ellos->removeFromParent();
    bg.reset();
    avance = 0;
}

} // namespace volt
