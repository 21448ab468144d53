/*
 * Flies two riders on a guitar along a fixed list of tweens, over two wave bands that bonus moves
 * by hand each frame. arma builds the guitar group and the bands and measures them; initFin places
 * everything and queues the flight; bonus scrolls, shakes and counts. The bands loop without a
 * seam because tiles are laid kTramo apart and wrapped back by that same distance, so tile spacing
 * and wrap must change together. initFin relies on arma having run, and reset clears tweens and
 * counters for the next run.
 */
#include "voltTerror/especiales/rock/EspecialRock.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_rock", {"terror", [] { return EspecialRock::create(); }});
}

std::shared_ptr<EspecialRock> EspecialRock::create() {
    auto e = std::shared_ptr<EspecialRock>(new EspecialRock());
    e->loadArte();
    return e;
}

EspecialRock::EspecialRock() : Especial("rock", "terror") {}

engine::SpritePtr EspecialRock::banda(float ancho) const {
    auto b = engine::Sprite::create();
    const auto onda = tex("onda");
    // The texture test also ends the loop: without a texture nothing would be added, the width
    // would never grow, and the band is returned empty.
    for (int k = 0; onda && b->width() < ancho; ++k) {
        auto i = engine::Image::create(onda);
        i->setX(kTramo * float(k));
        b->addChild(i);
    }
    return b;
}

void EspecialRock::arma() {
    desarma();
    const float W = float(VoltMain::screenWidth);
    ellos = engine::Sprite::create();
    ellos->addChild(imagen("guitarra"));
    zada = clip("zada", 25);
    zada->setPosition(82, -40);
    vod = clip("vod", 25);
    vod->setPosition(31, -55);
    ellos->addChild(zada);
    ellos->addChild(vod);
    // Two bands of waves, the second mirrored.
    onda1 = banda(W + 350);
    alto1 = onda1->height();
    onda2 = banda(W + 350);
    alto2 = onda2->height();
    onda2->setScaleY(-1);
}

void EspecialRock::desarma() {
    reset();
    ellos.reset();
    zada.reset();
    vod.reset();
    onda1.reset();
    onda2.reset();
}

void EspecialRock::initFin() {
    using engine::Transitions;
    auto* r = ronda();
    const float H = float(VoltMain::screenHeight), C = r ? float(r->centroy) : 0;

    arrancaAlReloj(zada);
    arrancaAlReloj(vod);

    // The second band half a tile behind the first, both beneath everything.
    onda1->setPosition(0, (H - alto1) / 2 + 40);
    // Flipped, the band extends upward from its y, so its own height is added back: with H 320 and
    // alto2 100, y is 170 and the waves fill 70 to 170.
    onda2->setPosition(-175, (H - alto2) / 2 + alto2 - 40);

    quitaPortada();
    if (auto* c = capa()) {
        c->addChildAt(onda1, 0);
        // Inserting at 0 again pushes the first band up, so onda2 ends as the lowest of the two.
        c->addChildAt(onda2, 0);
        c->addChild(ellos);
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();

    // The flight: in, a dive up close, a climb into the distance, a swoop and back.
    ellos->setScale(1);
    // An earlier run may have left the guitar swollen by the outro, so scale and place are both
    // set before the legs are queued.
    ellos->setPosition(-300, C + 100);
    struct Tramo {
        double retraso, duracion;
        float x, y, escala; // escala 0: unchanged
        engine::Transition curva;
    };
    // Each delay equals the end of the leg before, from 0.5 up to the last leg, which ends at 7. A
    // scale of 0 leaves the size alone, so 1.5 holds through the fourth leg until the fifth
    // shrinks it to 0.7.
    const Tramo vuelo[] = {
        {0, 0.5, 100, C - 50, 0, Transitions::linear},     {0.5, 1, 250, C - 60, 0, Transitions::linear},
        {1.5, 1, 270, C + 100, 1.5f, Transitions::easeOut}, {2.5, 1, 290, C + 120, 0, Transitions::easeIn},
        {3.5, 1, 100, C - 70, 0.7f, Transitions::easeOut}, {4.5, 1, 80, C - 60, 0, Transitions::easeIn},
        {5.5, 0.5, 400, C, 1, Transitions::easeOut},        {6, 1, 200, C - 20, 1, Transitions::easeIn},
    };
    for (const Tramo& t : vuelo) {
        Anima a(ellos, t.duracion, t.curva);
        a.x(t.x).y(t.y).retraso(t.retraso);
        if (t.escala > 0) a.escala(t.escala);
    }
}

std::optional<BonusResult> EspecialRock::bonus(double, double, Nave&) {
    avance += kPaso;
    frame += 1;
    if (onda1 && onda2) {
        onda1->setX(onda1->x() - 50);
        onda2->setX(onda2->x() - 25);
        // Adding kTramo instead of setting 0 keeps the overshoot. The first band goes 0, -50 and
        // so on to -350 on the seventh frame, then becomes -1; the second, from -175 in steps of
        // 25, wraps on that frame too.
        for (auto* o : {onda1.get(), onda2.get()})
            if (o->x() <= -kTramo) o->setX(o->x() + kTramo);
        // The bands vibrate against each other, back where they were every two frames.
        const float d = int(frame) % 2 == 1 ? 10.0f : -10.0f;
        onda1->setY(onda1->y() + d);
        onda2->setY(onda2->y() - d);
    }
    if (frame == 50 || frame == 85)
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    // 175 * 91 = 15925, so the 175th call is the last and returns 75 instead of 91.
    if (avance >= kLimite) return BonusResult{kPasoFinal, 0, true};
    return BonusResult{kPaso, 0, false};
}

void EspecialRock::outroEspecial() {
    Especial::outroEspecial();
    if (!ellos) return;
    // It swells and swings up; the end x is measured from the screen's height.
    const float H = float(VoltMain::screenHeight), C = ronda() ? float(ronda()->centroy) : 0;
    // The width is read now, at the present scale, before the tween enlarges the guitar.
    Anima(ellos, 0.5, engine::Transitions::easeOut).escala(2).y(C).x(H - ellos->width() + 200);
}

void EspecialRock::reset() {
    auto& j = VoltEscenario::juggler();
    // zada and vod are missing here because they are children of ellos and no tween targets them;
    // only their clocks need stopping below.
    for (auto* o : {static_cast<engine::DisplayObject*>(ellos.get()), static_cast<engine::DisplayObject*>(onda1.get()),
                    static_cast<engine::DisplayObject*>(onda2.get())})
        if (o) {
            j.removeTweens(o);
            o->removeFromParent();
        }
    delReloj(zada);
    delReloj(vod);
    bg.reset();
    avance = 0;
    frame = 0;
}

} // namespace volt
