/*
 * Stages a chase on horseback as a chain of timed tweens, while bonus separately counts frames for
 * the vehicle's steps and two sounds. arma nests the three horse clips in one sprite so that they
 * move and turn together; initFin restores their starting state and queues the chase, whose last
 * rider tween calls relincha. The tween times and the frame count are not linked in code, so a
 * change to one does not move the other. initFin needs the objects arma built, and reset must stop
 * the tweens before the next run.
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

void EspecialJinete::arma() {
    desarma();
    jinete = engine::Sprite::create();
    caballor = clip("relincho", 12);
    caballo = clip("caballo", 25);
    brazo = clip("brazo", 25);
    brazo->setPosition(79, -65);
    jinete->addChild(caballor);
    jinete->addChild(caballo);
    jinete->addChild(brazo);
    // It stands on the ground line.
    jinete->setPivotY(caballo->height());
    vod = clip("vod", 25);
    zada = clip("zada", 25);
    // Measured once here, so that initFin does not depend on the frame a clip happens to show.
    altoVod = vod->height();
    altoZada = zada->height();
}

void EspecialJinete::desarma() {
    reset();
    jinete.reset();
    caballo.reset();
    caballor.reset();
    brazo.reset();
    zada.reset();
    vod.reset();
}

void EspecialJinete::initFin() {
    using engine::Transitions;
    cuenta("ijinete");
    quitaPortada();
    auto* r = ronda();
    const float piso = r ? float(r->limitepiso) : 0;

    // The rearing horse waits unseen on its first frame, playing, as the gallop does.
    for (auto& c : {caballor, caballo, brazo, zada, vod}) {
        c->setCurrentFrame(0);
        c->play();
    }
    // relincha swaps these two and reset does not swap them back, so each run has to start by
    // restoring them.
    caballor->setVisible(false);
    caballo->setVisible(true);
    for (auto& c : {caballor, caballo, brazo}) alReloj(c);
    // A run stopped while the horse was rearing can leave the sprite tilted.
    jinete->setRotation(0);
    jinete->setPosition(-100, piso);

    // These clips are placed by their top edge, so the height is taken off: with piso 300 and
    // altoVod 80, y is 210 and the feet land at 290, 10 above the line. zada's feet land 20 below
    // it, nearer the viewer.
    vod->setPosition(250, piso - 10 - altoVod);
    zada->setPosition(150, piso + 20 - altoZada);
    alReloj(vod);
    alReloj(zada);
    if (auto* c = capa()) {
        c->addChild(zada);
        c->addChild(vod);
        c->addChild(jinete);
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();

    // The chase: the rider closes in and falls back, the two run ahead and are caught up. The
    // callback is guarded by the special, so it can hold `this` without allocating.
    std::weak_ptr<EspecialJinete> self = std::static_pointer_cast<EspecialJinete>(sharedThis());
    Anima(jinete, 2, Transitions::easeOut).x(400);
    // This leg starts as the first ends and finishes at 2 + 2.75 = 4.75 seconds. The rearing adds
    // 1 and the fall 0.25, so the horse lands at 6, just as both riders finish (3.5 + 2.5 and 2.5
    // + 3.5).
    Anima(jinete, 2.75, Transitions::easeInOut)
        .x(100)
        .retraso(2)
        .alTerminar([this] { relincha(); })
        .tween()
        ->setGuard(self);
    Anima(zada, 3.5, Transitions::easeOut).x(700);
    Anima(zada, 2.5, Transitions::easeInOut).x(270).retraso(3.5);
    Anima(vod, 2.5, Transitions::easeOut).x(750);
    Anima(vod, 3.5, Transitions::easeInOut).x(300).retraso(2.5);
}

void EspecialJinete::relincha() {
    // The guard covers a special that is gone; this check covers one that still lives but has
    // dropped its art in desarma.
    if (!jinete) return;
    using engine::Transitions;
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    caballo->setVisible(false);
    caballor->setVisible(true);
    caballor->play();
    // Kept in a field because the first tween leaves the sprite 20 lower; reading y again in the
    // callback would miss the starting height.
    yRelincho = jinete->y();
    std::weak_ptr<EspecialJinete> self = std::static_pointer_cast<EspecialJinete>(sharedThis());
    Anima(jinete, 1, Transitions::easeOut)
        .grados(-46)
        .y(yRelincho + 20)
        .alTerminar([this] {
            if (!jinete) return;
            // The hooves come down; the rearing horse stays on its third frame.
            Anima(jinete, 0.25, engine::Transitions::easeIn).grados(0).y(yRelincho);
            caballor->pause();
            // Frames count from 0, so index 2 exists only in a clip of three or more; a shorter
            // one stays where it paused.
            if (caballor->numFrames() > 2) caballor->setCurrentFrame(2);
        })
        .tween()
        ->setGuard(self);
}

std::optional<BonusResult> EspecialJinete::bonus(double, double, Nave&) {
    avance += kPaso;
    frame += 1;
    if (auto* sm = SoundManager::SM.get()) {
        if (frame == 50) sm->playEspecialAux(1);
        else if (frame == 75) sm->playEspecialAux(2);
    }
    // 150 * 66 = 9900, so the 150th call ends the special and swaps the level step for the
    // climbing one.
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
    for (auto* o : {static_cast<engine::DisplayObject*>(zada.get()), static_cast<engine::DisplayObject*>(vod.get()),
                    static_cast<engine::DisplayObject*>(jinete.get())})
        if (o) {
            j.removeTweens(o);
            o->removeFromParent();
        }
    // The horse clips leave the layer inside jinete, but each was put on the clock by itself and
    // must be taken off it by itself.
    for (auto& c : {caballo, caballor, brazo, zada, vod}) delReloj(c);
    bg.reset();
    avance = 0;
    frame = 0;
}

} // namespace volt
