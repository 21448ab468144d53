/*
 * Stages a chase along the ground in which a horse and rider close in on two runners, fall back
 * and rear up. The moves are tweens queued by initFin, and the end of the horse's second one calls
 * relincha, which chains the fall of the hooves in the same way. Meanwhile bonus counts frames for
 * two more sounds and adds up the distance, apart from the tweens. The callbacks hold weak
 * pointers and check them, because the special may be gone or already reset when they fire.
 */
#include "voltTerror/especiales/jinete/EspecialJinete.h"

#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_jinete", {"terror", [] { return EspecialJinete::create(); }});
}

std::shared_ptr<EspecialJinete> EspecialJinete::create() {
    auto e = std::shared_ptr<EspecialJinete>(new EspecialJinete());
    e->loadArte();
    return e;
}

EspecialJinete::EspecialJinete() : Especial("jinete", "terror") {}

void EspecialJinete::initFin() {
    using engine::Transitions;
    cuenta("ijinete");
    quitaPortada();
    auto* r = ronda();
    const float piso = r ? float(r->limitepiso) : 0;

    jinete = engine::Sprite::create();
    caballor = clip("relincho", 12);
    // Both horses sit in the same sprite and just one shows at a time, so the swap in relincha
    // needs no move. The arm is added last and is drawn over either of them.
    caballor->setVisible(false);
    caballo = clip("caballo", 25);
    brazo = clip("brazo", 25);
    brazo->setPosition(79, -65);
    jinete->addChild(caballor);
    jinete->addChild(caballo);
    jinete->addChild(brazo);
    for (auto& c : {caballor, caballo, brazo}) alReloj(c);
    // It stands on the ground line.
    jinete->setPivotY(caballo->height());
    jinete->setPosition(-100, piso);

    vod = clip("vod", 25);
    // The feet land 10 above the line here and 20 below it for zada: with piso at 500 and clips 80
    // high, the tops are at 410 and 440.
    vod->setPosition(250, piso - 10 - vod->height());
    zada = clip("zada", 25);
    zada->setPosition(150, piso + 20 - zada->height());
    alReloj(vod);
    alReloj(zada);
    if (auto* c = capa()) {
        c->addChild(zada);
        c->addChild(vod);
        c->addChild(jinete);
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();

    // The chase: the rider closes in and falls back, the two run ahead and are caught up.
    std::weak_ptr<EspecialJinete> self = std::static_pointer_cast<EspecialJinete>(sharedThis());
    Anima(jinete, 2, Transitions::easeOut).x(400);
    // This ends at 2 + 2.75 = 4.75 s, when the horse rears. Both runners end their second move at
    // 6 s: 3.5 + 2.5 and 2.5 + 3.5.
    Anima(jinete, 2.75, Transitions::easeInOut).x(100).retraso(2).alTerminar([self] {
        if (auto e = self.lock()) e->relincha();
    });
    Anima(zada, 3.5, Transitions::easeOut).x(700);
    Anima(zada, 2.5, Transitions::easeInOut).x(270).retraso(3.5);
    Anima(vod, 2.5, Transitions::easeOut).x(750);
    Anima(vod, 3.5, Transitions::easeInOut).x(300).retraso(2.5);
}

void EspecialJinete::relincha() {
    // After a reset the object can still exist without its scene.
    if (!jinete) return;
    using engine::Transitions;
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    caballo->setVisible(false);
    caballor->setVisible(true);
    caballor->play();
    // The level is kept before the tween lowers it by 20, so the hooves come back to the same
    // line. Rearing takes 1 s and the fall 0.25 s, which ends at 6 s, together with the runners.
    const float y = jinete->y();
    std::weak_ptr<EspecialJinete> self = std::static_pointer_cast<EspecialJinete>(sharedThis());
    Anima(jinete, 1, Transitions::easeOut).grados(-46).y(y + 20).alTerminar([self, y] {
        auto e = self.lock();
        if (!e || !e->jinete) return;
        // The hooves come down; the rearing horse stays on its third frame.
        Anima(e->jinete, 0.25, engine::Transitions::easeIn).grados(0).y(y);
        e->caballor->pause();
        if (e->caballor->numFrames() > 2) e->caballor->setCurrentFrame(2);
    });
}

std::optional<BonusResult> EspecialJinete::bonus(double, double, Nave&) {
    avance += kPaso;
    frame += 1;
    if (auto* sm = SoundManager::SM.get()) {
        if (frame == 50) sm->playEspecialAux(1);
        else if (frame == 75) sm->playEspecialAux(2);
    }
    // The 150th step reaches 9900 exactly. The negative dy sends the vehicle upwards.
    if (avance >= kLimite) return BonusResult{45, -45, true};
    return BonusResult{kPaso, 0, false};
}

void EspecialJinete::outroEspecial() {
    Especial::outroEspecial();
    // The closing thud comes with the fade; the round shakes.
    if (auto* r = ronda()) r->golpeEscenario();
}

void EspecialJinete::reset() {
    auto& j = VoltEscenario::juggler();
    // The casts give the list one common type, which it needs to hold a sprite beside clips. Null
    // entries are skipped below.
    for (auto* o : {static_cast<engine::DisplayObject*>(zada.get()), static_cast<engine::DisplayObject*>(vod.get()),
                    static_cast<engine::DisplayObject*>(jinete.get())})
        if (o) j.removeTweens(o);
    for (auto& c : {caballo, caballor, brazo, zada, vod}) delReloj(c);
    bg.reset();
    jinete.reset();
    caballo.reset();
    caballor.reset();
    brazo.reset();
    zada.reset();
    vod.reset();
    avance = 0;
    frame = 0;
}

} // namespace volt
