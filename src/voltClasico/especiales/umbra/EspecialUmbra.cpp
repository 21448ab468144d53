/*
 * Builds and plays an animated bonus scene on the round's layer and gives the round one movement
 * step per call. arma creates the sprites; initFin places them, starts the tweens and schedules
 * the run-up and the leap; bonus then scrolls the bridge and counts the distance. The timed steps
 * steer bonus through shared state: the visibility of speed gates the camera shake, and bsalto
 * switches from shaking to the vertical arc. arma has to run before initFin, which dereferences
 * the sprites unchecked. reset stops the motion and restores the starting values, and desarma also
 * releases the sprites.
 */
#include "voltClasico/especiales/umbra/EspecialUmbra.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltClasico/especiales/auxiliares/SpeedImage.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Particula.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_umbra", {"clasico", [] { return EspecialUmbra::create(); }});

constexpr float kTramo = 110; // the bridge's tiles repeat every 110 points
} // namespace

std::shared_ptr<EspecialUmbra> EspecialUmbra::create() {
    auto e = std::shared_ptr<EspecialUmbra>(new EspecialUmbra());
    e->loadArte();
    return e;
}

EspecialUmbra::EspecialUmbra() : Especial("umbra", "clasico") {}

engine::SpritePtr EspecialUmbra::fila(std::string_view textura, float ancho) const {
    auto g = engine::Sprite::create();
    const auto t = tex(textura);
    // A missing or zero-width texture falls back to kTramo, since a zero step would never end the
    // loop. A row of 700 with 110-wide tiles gets 7 of them, the last at 660.
    const float paso = t && t->width() > 0 ? t->width() : kTramo;
    for (float x = 0; x < ancho; x += paso) {
        auto i = engine::Image::create(t);
        i->setX(x);
        g->addChild(i);
    }
    return g;
}

void EspecialUmbra::arma() {
    desarma();
    const float W = float(VoltMain::screenWidth);
    // The extra 220 keeps the right edge covered while bonus shifts the rows left by up to kTramo.
    puente = fila("puente", W + 220);
    barandal = fila("barandal", W + 220);
    umbra = engine::Sprite::create();
    banda1 = clip("bandana", 25);
    banda2 = clip("bandana", 25);
    umbra->addChild(banda1);
    umbra->addChild(banda2);
    zada = clip("zada", 25);
    umbra->addChild(zada);
    vod = clip("vod", 25);
    speed = grupo(kLineas, lineas, [this](std::size_t) { return SpeedImage::create(tex("speed")); });
}

void EspecialUmbra::desarma() {
    // Runs first because reset needs the sprites still held here to remove their tweens and clips.
    reset();
    puente.reset();
    barandal.reset();
    umbra.reset();
    speed.reset();
    zada.reset();
    banda1.reset();
    banda2.reset();
    vod.reset();
    lineas.clear();
}

void EspecialUmbra::initFin() {
    using engine::Transitions;
    auto* r = ronda();
    const float C = r ? float(r->centroy) : 0, W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    repon(*puente);
    puente->setY(C - 16);
    repon(*barandal);
    barandal->setY(puente->y() + 14);

    repon(*umbra);
    umbra->setPosition(100, C - 40);
    for (auto& b : {banda1, banda2}) {
        repon(*b);
        b->setPivot(104, 10);
        b->setPosition(27, 7);
    }
    banda1->setRotation(radianes(6));
    banda2->setRotation(radianes(-4.5));
    if (banda2->numFrames() > 2) banda2->setCurrentFrame(2);
    repon(*zada);
    repon(*vod);
    vod->setPosition(200, C - 60);
    for (auto& c : {banda1, banda2, zada, vod}) alReloj(c);

    repon(*speed);
    for (int i = 0; i < kLineas; ++i) {
        auto& s = *lineas[std::size_t(i)];
        repon(s);
        const int base = int(W) - 200 + Particula::techo(200);
        s.init(base, 4, Particula::techo(4), -300);
        s.setPosition(float(base), float(50 * i) + (H - 300) / 2);
    }

    quitaPortada();
    if (auto* c = capa()) {
        c->addChild(puente);
        c->addChild(vod);
        c->addChild(umbra);
        c->addChild(barandal); // the near railing passes in front of the runners
        c->addChild(speed);
    }
    if (r) r->comienzaEspecial();
    auto* sm = SoundManager::SM.get();
    if (sm) sm->loopEspecial();

    // The run.
    Anima(umbra, 3.5).x(W - 200);
    Anima(vod, 3.5).x(W - 300);
    if (sm) sm->playEspecialAux(1);
    // The run-up.
    en(3.5, [this] {
        if (!umbra->parent()) return;
        // Hiding the lines also makes bonus hold the camera at 0 until the leap shows them again.
        speed->setVisible(false);
        zada->pause();
        zada->setCurrentFrame(0);
        Anima(umbra, 1).escalaX(0.8f).x(150);
        Anima(vod, 1).escalaX(0.8f).x(50);
    });
    // The leap.
    en(4.5, [this, W] {
        if (!umbra->parent()) return;
        // From here bonus returns the arc's vertical speed instead of 0.
        bsalto = true;
        umbra->setRotation(radianes(-15));
        vod->setRotation(radianes(-15));
        speed->setRotation(radianes(-15));
        speed->setVisible(true);
        Anima(speed, 1.5).grados(5);
        if (zada->numFrames() > 2) zada->setCurrentFrame(2);
        Anima(umbra, 1.5, Transitions::easeOut).escalaX(1).x(W - 300).grados(5);
        Anima(vod, 1.5, Transitions::easeOut).escalaX(1).x(W - 200).grados(5);
        Anima(umbra, 1.5, Transitions::easeOutBack).y(100);
        Anima(vod, 1.5, Transitions::easeOutBack).y(170);
        if (auto* s = SoundManager::SM.get()) s->playEspecialAux(2);
    });
}

std::optional<BonusResult> EspecialUmbra::bonus(double, double, Nave&) {
    avance += kPaso;
    double dy = 0;
    if (bsalto) {
        // The stored value is used before it is updated, so the arc gives -35, then -33.66, and
        // turns positive on the 32nd frame; it climbs towards 99 without passing it.
        dy = cambioy;
        cambioy = (cambioy + 1) * 0.99;
    } else {
        bcamara = !bcamara;
        if (auto* r = ronda()) r->setY(bcamara && speed && speed->visible() ? 2 : 0);
    }
    if (puente) {
        float x = puente->x() - 25;
        // Shifting by one tile period hides the jump: -100 moves to -125 and wraps to -15.
        if (x < -kTramo) x += kTramo;
        puente->setPosition(x, float(puente->y() - dy));
        barandal->setPosition(x, puente->y() + 14);
    }
    for (auto& l : lineas) l->advance();
    // avance already includes this call: 150 calls give 19950, the next 20083.
    if (avance >= kLimite) return BonusResult{50, 0, true};
    return BonusResult{kPaso, dy, false};
}

void EspecialUmbra::reset() {
    auto& j = VoltEscenario::juggler();
    j.removeDelayedCalls(this);
    for (auto& c : {banda1, banda2, zada, vod}) delReloj(c);
    for (const engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(umbra.get()),
                                           static_cast<engine::DisplayObject*>(vod.get()),
                                           static_cast<engine::DisplayObject*>(speed.get())}) {
        // Before the first arma these pointers are still null.
        if (o) j.removeTweens(o);
    }
    despega(puente, vod, umbra, barandal, speed);
    bg.reset();
    avance = 0;
    cambioy = kSalto;
    bsalto = false;
    bcamara = false;
    if (auto* r = ronda()) r->setY(0);
}

} // namespace volt
