/*
 * Runs a ghost scene that moves the vehicle one step per call of bonus, and registers it under
 * "e_fantasmas". arma builds the objects; initFin places them on the layer and queues the whole
 * dance of the two riders as delayed tweens; bonus then only counts distance and frames and moves
 * the ghosts. initFin uses what arma made without checking it, so arma must come first. reset
 * takes the scene down but keeps the objects for another run, while desarma also lets them go.
 */
#include "voltTerror/especiales/fantasmas/EspecialFantasmas.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/FantasmaParticle.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
// The call is what matters: it runs during static initialisation, and the bool only gives it a
// place to stand.
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_fantasmas", {"terror", [] { return EspecialFantasmas::create(); }});

constexpr std::uint32_t kAmbar = 0xE8A030;
}

std::shared_ptr<EspecialFantasmas> EspecialFantasmas::create() {
    auto e = std::shared_ptr<EspecialFantasmas>(new EspecialFantasmas());
    e->loadArte();
    return e;
}

EspecialFantasmas::EspecialFantasmas() : Especial("fantasmas", "terror") {}

void EspecialFantasmas::arma() {
    desarma();
    velo = engine::Quad::create(float(VoltMain::screenWidth), float(VoltMain::screenHeight), kAmbar);
    vod = clip("vod", 25);
    zada = clip("zada", 25);
    fantasmasHolder =
        grupo(kFantasmas, fantasmas, [this](std::size_t) { return FantasmaParticle::create(tex("fantasma")); });
}

void EspecialFantasmas::desarma() {
    // reset finds the objects through these pointers, so it has to run before they are dropped.
    reset();
    velo.reset();
    zada.reset();
    vod.reset();
    fantasmasHolder.reset();
    fantasmas.clear();
}

void EspecialFantasmas::initFin() {
    quitaPortada();
    auto* r = ronda();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight), C = r ? float(r->centroy) : 0;
    auto* c = capa();

    velo->setSize(W, H);
    velo->setAlpha(0.35f);
    vod->setPosition(65, C - 15);
    zada->setPosition(50, C - 70);
    arrancaAlReloj(vod);
    arrancaAlReloj(zada);
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();

    // Five ghosts rise at their own speeds, evenly spread across the screen.
    for (std::size_t i = 0; i < fantasmas.size(); ++i) {
        fantasmas[i]->init(25, 25);
        // The 6 is kFantasmas + 1, which leaves equal gaps at both edges: on a screen 480 wide the
        // ghosts start at 80, 160, 240, 320 and 400. A change to kFantasmas needs a new divisor.
        fantasmas[i]->setX(W / 6 * float(i + 1));
    }
    if (c) {
        c->addChild(velo);
        c->addChild(fantasmasHolder);
        c->addChild(zada);
        c->addChild(vod);
    }

    // They float about each other.
    struct Punto {
        double retraso, duracion;
        float x, y;
    };
    // Each delay is the sum of the durations before it, so the legs follow without overlap: 1.6,
    // 2.6, 3.2, 4.4, with the last one ending at 5.6. Changing a duration means shifting the later
    // delays, and deVod keeps the same times.
    const Punto deZada[] = {{0, 1.6, 90, C + 50},   {1.6, 1, 215, C - 75},  {2.6, 0.6, 130, C - 125},
                            {3.2, 1.2, 115, C - 65}, {4.4, 1.2, 145, C - 70}};
    const Punto deVod[] = {{0, 1.6, 165, C - 30},   {1.6, 1, 105, C},       {2.6, 0.6, 175, C + 35},
                           {3.2, 1.2, 245, C + 25}, {4.4, 1.2, 265, C + 40}};
    for (const Punto& p : deZada) Anima(zada, p.duracion).x(p.x).y(p.y).retraso(p.retraso);
    for (const Punto& p : deVod) Anima(vod, p.duracion).x(p.x).y(p.y).retraso(p.retraso);
}

std::optional<BonusResult> EspecialFantasmas::bonus(double, double, Nave&) {
    avance += kPaso;
    frame += 1;
    for (auto& f : fantasmas) f->advance();
    if (frame == kLamento)
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    // The limit falls on the 150th call, as 150 * 86 = 12900. That call returns 70, although
    // avance has counted the full 86.
    if (avance >= kLimite) return BonusResult{kPasoFinal, 0, true};
    return BonusResult{kPaso, 0, false};
}

void EspecialFantasmas::outroEspecial() {
    Especial::outroEspecial();
    // The bell tolls as the two fly off.
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(2);
    if (!zada || !vod) return;
    // Both targets hang on zada's present height, so the two end at the same x, 250 points apart.
    const float x = float(VoltMain::screenWidth) / 2 + 50, y = zada->y();
    Anima(zada, 0.5, engine::Transitions::easeOut).x(x).y(y - 150);
    Anima(vod, 0.5, engine::Transitions::easeOut).x(x).y(y + 100);
}

void EspecialFantasmas::reset() {
    auto& j = VoltEscenario::juggler();
    // These are still null on the first arma, which reaches reset through desarma before anything
    // is built.
    if (zada) j.removeTweens(zada.get());
    if (vod) j.removeTweens(vod.get());
    delReloj(zada);
    delReloj(vod);
    for (auto* o : {static_cast<engine::DisplayObject*>(velo.get()),
                    static_cast<engine::DisplayObject*>(fantasmasHolder.get()),
                    static_cast<engine::DisplayObject*>(zada.get()), static_cast<engine::DisplayObject*>(vod.get())})
        if (o) o->removeFromParent();
    bg.reset();
    avance = 0;
    frame = 0;
}

} // namespace volt
