/*
 * Moves riders and a shower of coins along a rainbow at a constant step. arma builds the band from
 * overlapping pieces, initFin lays out the scene around the round's centre line and starts the
 * endless bounce, and bonus counts kPaso itself, ignoring the incoming step, and advances the
 * particles on each call. The bounce's tween is kept in a field, and reset releases it before
 * clearing the juggler.
 */
#include "voltClasico/especiales/trebol/EspecialTrebol.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/GravityParticle.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltClasico/especiales/auxiliares/SpeedImage.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_trebol", {"clasico", [] { return EspecialTrebol::create(); }});
}

std::shared_ptr<EspecialTrebol> EspecialTrebol::create() {
    auto e = std::shared_ptr<EspecialTrebol>(new EspecialTrebol());
    e->loadArte();
    return e;
}

EspecialTrebol::EspecialTrebol() : Especial("trebol", "clasico") {}

void EspecialTrebol::arma() {
    desarma();
    ellos = imagen("ellos");
    const auto moneda = tex("monedita");
    monedas = grupo(kMonedas, lluvia, [&](std::size_t) { return GravityParticle::create(moneda); });
    arcoiris = engine::Sprite::create();
    const auto banda = tex("arcoiris");
    // Pieces go in every 20 points, each 1 higher, until they span the screen. With a piece 100
    // wide and a screen of 800, the last k is 35, which makes 36 pieces. The child count forces a
    // first pass, and a missing texture stops the loop after one piece, as its width could not be
    // relied on to end it.
    for (int k = 0; arcoiris->numChildren() == 0 || arcoiris->width() < float(VoltMain::screenWidth); ++k) {
        auto b = engine::Image::create(banda);
        b->setPosition(float(20 * k), float(-k));
        arcoiris->addChild(b);
        if (!banda) break;
    }
    speed = engine::Sprite::create();
    brillo = SpeedImage::create(tex("brillo"));
    speed->addChild(brillo);
}

void EspecialTrebol::desarma() {
    reset();
    ellos.reset();
    speed.reset();
    brillo.reset();
    monedas.reset();
    lluvia.clear();
    arcoiris.reset();
}

void EspecialTrebol::initFin() {
    cuenta("itrebol");
    auto* r = ronda();
    const float cy = r ? float(r->centroy) : 0;
    repon(*ellos);
    ellos->setPivot(35, 71);
    ellos->setPosition(160, cy);

    repon(*monedas);
    monedas->setPosition(160, cy);
    // Coins with an even index get the opposite flag from those with an odd one, and each makes
    // its own draw for the fifth argument, so they don't all move alike.
    for (int i = 0; i < kMonedas; ++i)
        lluvia[std::size_t(i)]->init(5, 4, 10, 5, 25 + Particula::techo(10), i % 2 == 0, true);

    repon(*arcoiris);
    arcoiris->setY(cy);

    repon(*speed);
    speed->setY(cy - 50);
    repon(*brillo);
    brillo->init(900, 5, 0, -250, 0, 11);

    quitaPortada();
    if (auto* c = capa()) {
        // Added from back to front: the band lies behind, and the riders cover the coins.
        c->addChild(arcoiris);
        c->addChild(speed);
        c->addChild(monedas);
        c->addChild(ellos);
    }
    // The bounce restarts on completion for as long as the set piece runs.
    ellos->setScaleY(0.85f);
    tween = Anima(ellos, 0.5, engine::Transitions::easeOutElastic).escalaY(1).repite(0).tween();

    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

std::optional<BonusResult> EspecialTrebol::bonus(double, double, Nave&) {
    avance += kPaso;
    for (auto& g : lluvia) g->advance();
    if (brillo) brillo->advance();
    // The coins' group shifts by the same 2 points, so the shower stays centred on the riders:
    // both start at x 160 and are at 360 after 100 calls.
    if (ellos) ellos->setX(ellos->x() + 2);
    if (monedas) monedas->setX(monedas->x() + 2);
    return BonusResult{kPaso, kSube, avance >= kLimite};
}

void EspecialTrebol::reset() {
    // The bounce is the riders' only tween; let go here first, it goes back to the clock's pool.
    tween.reset();
    if (ellos) VoltEscenario::juggler().removeTweens(ellos.get());
    bg.reset();
    despega(arcoiris, speed, monedas, ellos);
    avance = 0;
}

} // namespace volt
