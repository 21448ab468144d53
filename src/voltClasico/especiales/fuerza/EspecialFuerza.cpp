/*
 * Stages a brawl in which each fighter is a pair of objects, one standing and one in flight, of
 * which the swap methods show one at a time. `pelea` schedules the swaps and flights in seconds,
 * while `bonus` counts the distance per frame and tests the flying pair for contact. A contact
 * locks `bgolpe` and plays the flash; the flash's end leads to `finBrillo`, which fades the white
 * and unlocks it. `bfinal` breaks that cycle for the closing clash, and `reset` restores the
 * starting state.
 */
#include "voltClasico/especiales/fuerza/EspecialFuerza.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

#include "engine/events/Event.h"

#include <cmath>

namespace volt {

namespace {
// Registers the factory while statics are initialised; nothing reads the bool.
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_fuerza", {"clasico", [] { return EspecialFuerza::create(); }});

// Compares bounding boxes measured in the same space, so near misses at the corners count as
// contact. The comparisons are strict: a box from 0 to 50 does not touch one that starts at 50. It
// does not ask whether either object is visible.
bool seTocan(const engine::DisplayObject& a, const engine::DisplayObject& b, const engine::DisplayObject* espacio) {
    const engine::Rectangle r = a.getBounds(espacio), s = b.getBounds(espacio);
    return r.x < s.x + s.width && s.x < r.x + r.width && r.y < s.y + s.height && s.y < r.y + r.height;
}
} // namespace

std::shared_ptr<EspecialFuerza> EspecialFuerza::create() {
    auto e = std::shared_ptr<EspecialFuerza>(new EspecialFuerza());
    e->loadArte();
    return e;
}

EspecialFuerza::EspecialFuerza() : Especial("fuerza", "clasico") {}

void EspecialFuerza::zadaPelea() {
    zada->setVisible(false);
    kikep->setVisible(true);
    kikep->setPosition(zada->x(), zada->y());
    kikep->setScaleX(std::round(zada->scaleX()));
}

// Ends a flight. The facing copied by `zadaPelea` tells which way it went: a positive scale went
// right, so Zada is set on the right edge and turned to face left at -0.9. Only the height is
// taken from the flight; x snaps to the edge wherever the flight stopped.
void EspecialFuerza::zadaParado() {
    zada->setVisible(true);
    kikep->setVisible(false);
    const bool derecha = kikep->scaleX() > 0;
    zada->setX(derecha ? float(VoltMain::screenWidth) : 0);
    zada->setScaleX(derecha ? -0.9f : 0.9f);
    zada->setY(kikep->y());
}

void EspecialFuerza::vodPelea() {
    vod->setVisible(false);
    gusp->setVisible(true);
    gusp->setPosition(vod->x(), vod->y());
    gusp->setScaleX(std::round(vod->scaleX()));
}

// The mirror of `zadaParado`: Vod faces left at a positive scale, so a positive flight ended on
// the left edge, and there he turns with a negative one.
void EspecialFuerza::vodParado() {
    vod->setVisible(true);
    gusp->setVisible(false);
    const bool izquierda = gusp->scaleX() > 0;
    vod->setX(izquierda ? 0 : float(VoltMain::screenWidth));
    vod->setScaleX(izquierda ? -0.9f : 0.9f);
    vod->setY(gusp->y());
}

void EspecialFuerza::arma() {
    desarma();
    zada = imagen("zada");
    kikepbase = imagen("zada_pelea");
    kikep = engine::Sprite::create();
    kikep->addChild(kikepbase);
    vod = imagen("vod");
    gusp = clip("vod_pelea");
    brillo = clip("brillo", 25);
    // Weak, because this object owns `brillo`: a shared pointer kept in its listener would make a
    // cycle, and neither would be freed.
    std::weak_ptr<EspecialFuerza> self = std::static_pointer_cast<EspecialFuerza>(sharedThis());
    brillo->addEventListener(engine::Event::COMPLETE, [self](engine::Event&) {
        if (auto e = self.lock()) e->finBrillo();
    });
}

void EspecialFuerza::desarma() {
    reset();
    zada.reset();
    kikepbase.reset();
    kikep.reset();
    vod.reset();
    gusp.reset();
    brillo.reset();
}

void EspecialFuerza::initFin() {
    // From here on `reset` may cancel the tweens of the white rectangle.
    enEscena_ = true;
    repon(*zada);
    zada->setPivot(8, 48);
    repon(*kikepbase);
    kikepbase->setPivot(51, 67);
    // Two levels with a pivot each: the outer sprite carries position and facing, while `bonus`
    // spins the inner picture about its own point.
    repon(*kikep);
    kikep->setPivot(15, 17);
    kikep->setVisible(false);
    repon(*vod);
    vod->setPivotX(71);
    repon(*gusp);
    gusp->setPivot(93, -5);
    gusp->setVisible(false);
    repon(*brillo);
    // Played once per blow: looping would leave the flash with no proper end to unlock the next
    // one.
    brillo->setLoop(false);
    brillo->setPivot(brillo->width() / 2, brillo->height() / 2);
    brillo->stop();

    quitaPortada();
    auto* r = ronda();
    const float C = r ? float(r->centroy) : 0, W = float(VoltMain::screenWidth);
    zada->setPosition(0, C - 50);
    vod->setPosition(W, C - 50);
    gusp->setPosition(W, C - 50);
    zada->setScaleX(0.9f);
    vod->setScaleX(0.9f);
    if (auto* c = capa()) {
        c->addChild(vod);
        c->addChild(gusp);
        c->addChild(zada);
        c->addChild(kikep);
    }
    alReloj(gusp);
    alReloj(brillo);

    // A stretch of 0.2 s that ends as the first step of `pelea` swaps in the flying figures.
    Anima(zada, 0.2).escalaX(1.02f);
    Anima(vod, 0.2).escalaX(1.02f);
    pelea();

    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

// The brawl, in seconds from initFin: each step begins as the one before it ends.
void EspecialFuerza::pelea() {
    using engine::Transitions;
    auto* r = ronda();
    // Kept as members so that the steps below need capture nothing but `this`.
    C_ = r ? float(r->centroy) : 0;
    W_ = float(VoltMain::screenWidth);
    H_ = float(VoltMain::screenHeight);
    // The fighters change sides in 0.8 s. Rise and fall take 0.4 s each, so both are at their
    // highest halfway through the crossing.
    en(0.2, [this] {
        const float C = C_, W = W_;
        zadaPelea();
        vodPelea();
        Anima(kikep, 0.8).x(W);
        Anima(gusp, 0.8).x(0);
        Anima(kikep, 0.4, Transitions::easeOut).y(C - 100);
        Anima(kikep, 0.4, Transitions::easeIn).y(C + 50).retraso(0.4);
        Anima(gusp, 0.4, Transitions::easeOut).y(C - 120);
        Anima(gusp, 0.4, Transitions::easeIn).y(C + 80).retraso(0.4);
    });
    en(1.0, [this] {
        zadaParado();
        vodParado();
        Anima(zada, 0.2).escalaX(-1);
        Anima(vod, 0.2).escalaX(-1);
    });
    // Squashed to 0.9 at once, held for 0.2 s, then stretched to 1.02 just before the next flight;
    // the minus sign keeps both facing inwards from their new sides.
    en(1.2, [this] {
        zada->setScaleX(-0.9f);
        vod->setScaleX(-0.9f);
        Anima(zada, 0.2).escalaX(-1.02f).retraso(0.2);
        Anima(vod, 0.2).escalaX(-1.02f).retraso(0.2);
    });
    en(1.6, [this] {
        const float C = C_, W = W_, H = H_;
        zadaPelea();
        vodPelea();
        Anima(kikep, 0.8).x(0);
        Anima(gusp, 0.8).x(W);
        Anima(kikep, 0.4, Transitions::easeOut).y(C - 75);
        Anima(kikep, 0.4, Transitions::easeIn).y(H - 100).retraso(0.4);
        Anima(gusp, 0.8, Transitions::easeOut).y(C - 150);
    });
    en(2.4, [this] {
        zadaParado();
        vodParado();
        Anima(zada, 0.2).escalaX(1);
        Anima(vod, 0.2).escalaX(1);
    });
    // Vod charges alone; Zada stays standing and only winds up, her stretch ending at 3.4 s as her
    // own leap begins.
    en(2.6, [this] {
        const float C = C_;
        vodPelea();
        Anima(gusp, 0.8).x(0).y(C + 50);
        zada->setScaleX(0.9f);
        Anima(zada, 0.2).escalaX(1.02f).retraso(0.6);
    });
    en(3.4, [this] {
        const float W = W_, H = H_;
        vodParado();
        Anima(vod, 0.2).escalaX(-1);
        zadaPelea();
        Anima(kikep, 1.2).x(W / 2);
        Anima(kikep, 0.6, Transitions::easeOut).y(100);
        Anima(kikep, 0.6, Transitions::easeIn).y(H - 100).retraso(0.4);
    });
    // Vod hangs in place for 0.2 s, then crosses in 0.6 s, arriving at 4.4 s when the next step
    // stands him up.
    en(3.6, [this] {
        const float C = C_, W = W_;
        vodPelea();
        Anima(gusp, 0.6, Transitions::easeIn).x(W).y(C - 100).retraso(0.2);
    });
    en(4.4, [this] {
        vodParado();
        Anima(vod, 0.2).escalaX(1);
    });
    en(4.6, [this] {
        const float C = C_, H = H_;
        // Zada falls, and is up again 0.2 s later.
        zada->setVisible(true);
        zada->setPosition(kikep->x(), H - 40);
        kikep->setVisible(false);
        vodPelea();
        Anima(gusp, 0.8).x(0).y(C + 150);
    });
    // The standing figure lies where Zada fell, so the swap makes this leap start from the ground.
    // Her facing has not changed since 3.4 s, and the flight goes right.
    en(4.8, [this] {
        const float W = W_;
        zadaPelea();
        Anima(kikep, 1).x(W);
        Anima(kikep, 1, Transitions::easeOut).y(100);
    });
    en(5.4, [this] {
        vodParado();
        Anima(vod, 0.2).escalaX(-1);
    });
    en(5.8, [this] {
        zadaParado();
        Anima(zada, 0.2).escalaX(-1);
    });
    en(6.0, [this] {
        zada->setScaleX(-0.9f);
        vod->setScaleX(-0.9f);
        Anima(zada, 0.2).escalaX(-1.02f);
        Anima(vod, 0.2).escalaX(-1.02f);
    });
    en(6.2, [this] {
        const float C = C_, W = W_;
        zadaPelea();
        vodPelea();
        // Both flags are needed: `bgolpe` stops new contacts, and `bfinal` keeps a flash still
        // playing from unlocking them. The white then rises from 6.7 s to 7.2 s, over the meeting
        // in the middle.
        bgolpe = false;
        bfinal = true;
        Anima(kikep, 1, Transitions::easeOut).x(W / 2).y(C);
        Anima(gusp, 1, Transitions::easeOut).x(W / 2).y(C - 50);
        if (bgaux) {
            bgaux->setAlpha(0);
            if (auto* c = capa()) c->addChild(bgaux);
            Anima(bgaux, 0.5, Transitions::easeOut).alpha(1).retraso(0.5);
        }
    });
}

std::optional<BonusResult> EspecialFuerza::bonus(double, double, Nave&) {
    // Tested before this frame's step is added: 180 calls of 77 make exactly 13860, and the next
    // one ends the piece. The end thus depends on frames and the brawl on seconds, so a change to
    // either shifts one against the other.
    const bool termina = avance >= kLimite;
    const double dx = termina ? 45 : kPaso;
    avance += dx;
    // In radians, so the flying figure turns about 57 degrees a frame.
    if (kikepbase) kikepbase->setRotation(kikepbase->rotation() + 1);
    if (bgolpe && kikep && gusp && seTocan(*kikep, *gusp, capa())) {
        // One contact lasts several frames; without this lock each of them would count as a blow
        // and restart the flash.
        bgolpe = false;
        ++golpes;
        brillo->setPosition(kikep->x(), kikep->y());
        if (auto* c = capa()) c->addChild(brillo);
        brillo->setCurrentFrame(0);
        brillo->play();
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
        if (auto* r = ronda()) r->golpeEscenario();
    }
    return BonusResult{dx, 0, termina};
}

// The flash has played through: a short white, then a new blow may register.
void EspecialFuerza::finBrillo() {
    if (!brillo) return;
    brillo->removeFromParent();
    // With no white to fade, the lock opens at once; in the final clash it stays shut and the
    // white is left to the last step of `pelea`.
    if (!bgaux || bfinal) {
        brillo->stop();
        if (!bfinal) bgolpe = true;
        return;
    }
    bgaux->setAlpha(1);
    if (auto* c = capa()) c->addChild(bgaux);
    // Guarded by the special (the white rectangle is kept for the whole run), the callback holds
    // `this`: a plain pointer is stored without allocating, blow after blow.
    std::weak_ptr<EspecialFuerza> self = std::static_pointer_cast<EspecialFuerza>(sharedThis());
    Anima(bgaux, 0.2)
        .alpha(0)
        .alTerminar([this] {
            // The state may have changed during the 0.2 s fade: `desarma` drops `brillo`, and the
            // final clash needs the rectangle to stay on the layer.
            if (!brillo || bfinal) return;
            bgaux->removeFromParent();
            brillo->stop();
            bgolpe = true;
        })
        .tween()
        ->setGuard(self);
}

// Pending steps and tweens go before the figures are detached, so nothing moves them afterwards.
// The pieces may be null, as `arma` comes through here before building them.
void EspecialFuerza::reset() {
    auto& j = VoltEscenario::juggler();
    delReloj(gusp);
    delReloj(brillo);
    j.removeDelayedCalls(this);
    for (const engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(zada.get()),
                                           static_cast<engine::DisplayObject*>(kikep.get()),
                                           static_cast<engine::DisplayObject*>(vod.get()),
                                           static_cast<engine::DisplayObject*>(gusp.get())}) {
        if (o) j.removeTweens(o);
    }
    // The white's tweens are this set piece's only while it runs (the rectangle is shared).
    if (bgaux && enEscena_) j.removeTweens(bgaux.get());
    enEscena_ = false;
    despega(vod, gusp, zada, kikep, brillo);
    bg.reset();
    // The lock starts open, or the first contact of the next run would be ignored.
    bgolpe = true;
    bfinal = false;
    golpes = 0;
    avance = 0;
}

} // namespace volt
