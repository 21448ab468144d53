/*
 * Flies a craft across the screen on one tween while bonus drives the vehicle down at a fixed step
 * and shakes the round's sprite. bonus counts its own distance, ignoring the incoming step, and
 * uses it to time the flashes and the end. Each flash also raises the shake through cambioy, so
 * reset has to restore that value and bring the round back to y 0.
 */
#include "voltClasico/especiales/satelite/EspecialSatelite.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_satelite", {"clasico", [] { return EspecialSatelite::create(); }});
}

std::shared_ptr<EspecialSatelite> EspecialSatelite::create() {
    auto e = std::shared_ptr<EspecialSatelite>(new EspecialSatelite());
    e->loadArte();
    return e;
}

EspecialSatelite::EspecialSatelite() : Especial("satelite", "clasico") {}

void EspecialSatelite::arma() {
    desarma();
    nave = clip("nave");
}

void EspecialSatelite::desarma() {
    reset();
    nave.reset();
}

void EspecialSatelite::initFin() {
    quitaPortada();
    repon(*nave);
    nave->setPosition(100, 50);
    alReloj(nave);
    if (auto* c = capa()) {
        c->addChild(nave);
        if (bgaux) {
            bgaux->setAlpha(0);
            c->addChild(bgaux);
        }
    }
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    Anima(nave, 6).x(W - nave->width() - 50).y(H - nave->height() - 60).grados(25);
    if (auto* r = ronda()) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

void EspecialSatelite::destello() {
    // From 2, the flashes take the shake to 4 and then 6. bonus has already moved the round when
    // it calls this, so the new amplitude shows from a later call.
    cambioy += 2;
    if (bgaux) {
        // Drops a fade still in progress, which would otherwise compete with the new one for the
        // alpha.
        VoltEscenario::juggler().removeTweens(bgaux.get());
        bgaux->setAlpha(0.8f);
        Anima(bgaux, 0.7).alpha(0);
    }
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
}

std::optional<BonusResult> EspecialSatelite::bonus(double, double, Nave&) {
    avance += kPaso;
    bcamara = !bcamara;
    if (auto* r = ronda()) r->setY(bcamara ? float(cambioy) : 0);
    // Comparing doubles for equality works because avance is a sum of whole steps of 166, which
    // are exact: the flashes fall on call 1 and on call 50, at 8300.
    if (avance == kPaso || avance == 50 * kPaso) destello();
    if (avance >= kLimite) return BonusResult{45, -45, true};
    return BonusResult{kPaso, kBaja, false};
}

void EspecialSatelite::reset() {
    delReloj(nave);
    if (nave) {
        VoltEscenario::juggler().removeTweens(nave.get());
        nave->removeFromParent();
    }
    bg.reset();
    cambioy = 2;
    avance = 0;
    bcamara = false;
    if (auto* r = ronda()) r->setY(0);
}

} // namespace volt
