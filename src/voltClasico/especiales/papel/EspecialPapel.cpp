/*
 * Runs a flight on a paper plane whose height follows random waves. arma builds a nested plane, a
 * group of smaller ones and two wind strokes; initFin poses them and puts them in motion; bonus
 * turns the wave counters dya, ia, ja and ba into a vertical step and draws a new wave when one
 * runs out. The looping tweens hold raw pointers to the art, so reset, which desarma calls first,
 * must remove them before the sprites go.
 */
#include "voltClasico/especiales/papel/EspecialPapel.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/AvionParticle.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Particula.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_papel", {"clasico", [] { return EspecialPapel::create(); }});
}

std::shared_ptr<EspecialPapel> EspecialPapel::create() {
    auto e = std::shared_ptr<EspecialPapel>(new EspecialPapel());
    e->loadArte();
    return e;
}

EspecialPapel::EspecialPapel() : Especial("papel", "clasico") {}

// Draws a wave's sign and length and restarts its counter. bonus calls it again when ja is back at
// 0, so the vertical step is 0 where one wave joins the next and a change of direction makes no
// jump.
void EspecialPapel::nuevaOla() {
    dya = Particula::techo(2) == 1 ? 1 : -1;
    ia = Particula::techo(20) + 15;
    ja = 0;
    ba = true;
}

// A wind stroke that plays, rests 0.5 s on a blank frame, and plays again.
std::shared_ptr<engine::MovieClip> EspecialPapel::viento() const {
    auto v = clip("viento", 25);
    // Frame 0 gives the blank its size, so a clip with no frames gets no rest.
    if (v->numFrames() > 0) {
        const auto& t = v->frameTexture(0);
        // An empty region in a frame as large as the stroke: nothing is drawn, but the clip keeps
        // its measurements through the rest.
        auto blanco = engine::Texture::fromTexture(t, {0, 0, 0, 0}, engine::Rectangle{0, 0, t->width(), t->height()});
        v->addFrame(blanco, 0.5);
    }
    return v;
}

// The stroke back at its start, `inicio` frames in, on the clock.
void EspecialPapel::sopla(engine::MovieClip& v, float x, float y, int inicio) {
    repon(v);
    v.setPosition(x, y);
    // The number of frames depends on the art, so a start past the last one is ignored and the
    // clip stays where repon left it.
    if (inicio < v.numFrames()) v.setCurrentFrame(inicio);
}

void EspecialPapel::arma() {
    desarma();
    avionBase = engine::Sprite::create();
    alaTras = imagen("ala_tras");
    cuerpo = imagen("base");
    alaFrente = imagen("ala_frente");
    ellos = engine::MovieClip::create(VoltEscenario::texturas("nave_v2"), 12);
    avionBase->addChild(alaTras);
    avionBase->addChild(cuerpo);
    avionBase->addChild(ellos); // on the body's top fold
    avionBase->addChild(alaFrente);
    // Two nested sprites split the work: the inner one carries the pivot and the parts, the outer
    // one the position and rotation that the flight tweens change.
    avion = engine::Sprite::create();
    avion->addChild(avionBase);
    const auto cuadros = frames("avion");
    avionesHolder = grupo(kPequenos, aviones, [&](std::size_t) { return AvionParticle::armada(cuadros, 25); });
    viento1 = viento();
    viento2 = viento();
}

void EspecialPapel::desarma() {
    reset();
    avion.reset();
    avionBase.reset();
    avionesHolder.reset();
    alaFrente.reset();
    alaTras.reset();
    cuerpo.reset();
    ellos.reset();
    viento1.reset();
    viento2.reset();
    aviones.clear();
}

void EspecialPapel::initFin() {
    using engine::Transitions;
    quitaPortada();
    auto* r = ronda();
    const float C = r ? float(r->centroy) : 0, W = float(VoltMain::screenWidth);

    repon(*alaTras);
    // The flap scales the wing vertically, and the pivot is the point that stays still, so it acts
    // as the hinge on the body.
    alaTras->setPivot(152, 33);
    alaTras->setPosition(154, 7);
    repon(*cuerpo);
    repon(*alaFrente);
    alaFrente->setPivot(124, 3);
    alaFrente->setPosition(86, 9);
    repon(*ellos);
    ellos->setY(-67);
    alReloj(ellos);
    repon(*avionBase);
    avionBase->setPivot(70, 8);
    repon(*avion);
    avion->setPosition(100, C - 150);
    avion->setRotation(radianes(45));

    // Start, scale and target x of each smaller plane. Row i belongs to aviones[i], so the table
    // and the group share kPequenos. The first flies from 300 to W - 200 in 6 s while the second
    // goes from W - 200 to 200.
    struct Pequeno { float x, y, escala, destino; };
    const Pequeno pequenos[kPequenos] = {
        {300, C - 250, 1, W - 200},
        {W - 200, C - 100, 0.75f, 200},
        {30, C + 30, 0.8f, W / 2},
        {W / 2 + 100, C + 100, 0.65f, W / 2 + 100 - 200},
        {W - 50, C + 150, 1.25f, W - 50 - 100},
    };
    repon(*avionesHolder);
    for (int i = 0; i < kPequenos; ++i) {
        const Pequeno& p = pequenos[i];
        const auto& a = aviones[std::size_t(i)];
        a->init();
        a->setPosition(p.x, p.y);
        a->setScale(p.escala);
        alReloj(a);
        Anima(a, 6, Transitions::easeOut).x(p.destino);
    }
    if (auto* c = capa()) {
        c->addChild(avionesHolder);
        c->addChild(avion);
    }
    nuevaOla();

    // The wings flap down in 1 s, hold 1 s and come back in 1 s, over and over: each tween runs from
    // fixed values and repeats every 3 s, the return starting 2 s after the flap.
    for (const engine::ImagePtr& ala : {alaTras, alaFrente}) {
        auto* a = ala.get();
        Anima baja(ala, 1, Transitions::easeInOut);
        baja.repite(0).tween()->setRepeatDelay(2).animateFromTo([a](float v) { a->setScaleY(v); }, 1, 0.6f);
        Anima sube(ala, 1, Transitions::easeInOut);
        sube.repite(0).retraso(2).tween()->setRepeatDelay(2).animateFromTo([a](float v) { a->setScaleY(v); }, 0.6f,
                                                                            1);
    }
    {
        // The body keeps time with the wings: it shrinks to 0.8 while they fold to 0.6, holds for
        // a second, and grows back during the third second of each cycle.
        auto* b = cuerpo.get();
        Anima baja(cuerpo, 1, Transitions::easeInOut);
        baja.repite(0).tween()->setRepeatDelay(2).animateFromTo([b](float v) { b->setScale(v); }, 1, 0.8f);
        Anima sube(cuerpo, 1, Transitions::easeInOut);
        sube.repite(0).retraso(2).tween()->setRepeatDelay(2).animateFromTo([b](float v) { b->setScale(v); }, 0.8f, 1);
    }

    // The flight: it levels out, flies ahead and comes back.
    Anima(avion, 1, Transitions::easeOut).y(C).grados(0);
    Anima(avion, 3, Transitions::easeOut).x(W - 300);
    // Delayed until the forward leg ends at 3 s, so that one tween at a time drives x.
    Anima(avion, 3, Transitions::easeInOut).x(300).retraso(3);

    sopla(*viento1, 150, C - 150, 0);
    alReloj(viento1);
    // Starting 14 frames in puts this stroke out of step with the first.
    sopla(*viento2, 0, C + 100, 14);
    alReloj(viento2);
    if (auto* c = capa()) {
        c->addChild(viento1);
        c->addChild(viento2);
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

std::optional<BonusResult> EspecialPapel::bonus(double dx, double, Nave&) {
    avance += dx;
    for (auto& a : aviones) a->advance();
    // ja is read before it moves. With ia 16 and dya 1, successive calls give 0, 1 and so on up to
    // 8, then back down to 1: 16 calls and 64 points, after which ja is 0 and a new wave is drawn.
    double dy = double(dya) * ja;
    auto* r = ronda();
    if (r && r->origeny == 0 && dy > 0) dy = 0; // never below the ground line
    // The small planes shift by half the step the opposite way, which makes them look farther off:
    // a dy of 8 moves them up by 4.
    if (avionesHolder) avionesHolder->setY(float(avionesHolder->y() - dy / 2));
    ja += ba ? 1 : -1;
    // Dividing by 2.0 keeps the half of an odd length: with ia 15 the wave turns at 8, since 7 is
    // still below 7.5.
    if (ja >= ia / 2.0) ba = false;
    if (ja == 0) nuevaOla();
    if (avance >= kLimite) return BonusResult{50, -20, true};
    return BonusResult{kPaso, dy, false};
}

void EspecialPapel::outroEspecial() {
    Especial::outroEspecial();
    if (avion) {
        // The flight tweens may still be moving the plane; dropped first, they can't pull against
        // the exit.
        VoltEscenario::juggler().removeTweens(avion.get());
        Anima(avion, 0.5, engine::Transitions::easeInOut).x(float(VoltMain::screenWidth)).y(100).grados(-25);
    }
}

void EspecialPapel::reset() {
    auto& j = VoltEscenario::juggler();
    for (const engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(alaFrente.get()),
                                           static_cast<engine::DisplayObject*>(alaTras.get()),
                                           static_cast<engine::DisplayObject*>(cuerpo.get()),
                                           static_cast<engine::DisplayObject*>(avion.get())}) {
        if (o) j.removeTweens(o);
    }
    delReloj(ellos);
    delReloj(viento1);
    delReloj(viento2);
    // Each small plane has both a tween towards its target x and a place of its own on the clock,
    // and both have to go.
    for (auto& a : aviones) {
        j.removeTweens(a.get());
        j.remove(a);
    }
    despega(avionesHolder, avion, viento1, viento2);
    bg.reset();
    avance = 0;
    dya = 1;
    // A length of 0 only holds the place until initFin calls nuevaOla.
    ia = ja = 0;
    ba = true;
}

} // namespace volt
