/*
 * Runs a jet through a slow charge and a fast flight, with adx as the switch between them. initFin
 * starts the approach tween; its end calls dispara, which raises adx and plays the firing flame;
 * the end of that clip calls llamaEnciende, which swaps in the looping flame and shows the speed
 * lines. bonus reads adx on each call to choose the step and whether to shake. Both callbacks can
 * outlive the scene, so they check that the jet is still on display.
 */
#include "voltClasico/especiales/topgus/EspecialTopgus.h"

#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltClasico/especiales/auxiliares/SpeedImage.h"
#include "voltTilin/VoltEscenario.h"

#include "engine/events/Event.h"

#include <iterator>

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_topgus", {"clasico", [] { return EspecialTopgus::create(); }});

// Row i sets up lineas[i]: arma takes the texture from it, and initFin the rest. base is also the
// line's starting x.
struct Linea {
    const char* textura;
    int base, paso, pasos, y, fase;
};
constexpr Linea kLineas[] = {
    {"speed2", 767, -300, 4, 93, 0},  {"speed2", 767, -300, 4, 240, 1}, {"speed2", 767, -300, 4, 345, 4},
    {"speed2", 767, -300, 4, 450, 0}, {"speed1", 455, -450, 3, 150, 1}, {"speed1", 455, -450, 3, 365, 0},
};
} // namespace

std::shared_ptr<EspecialTopgus> EspecialTopgus::create() {
    auto e = std::shared_ptr<EspecialTopgus>(new EspecialTopgus());
    e->loadArte();
    return e;
}

EspecialTopgus::EspecialTopgus() : Especial("topgus", "clasico") {}

void EspecialTopgus::arma() {
    desarma();
    avion = engine::Sprite::create();
    cuerpo = imagen("avion");
    avion->addChild(cuerpo);
    ellos = imagen("ellos");
    avion->addChild(ellos);
    tcharge = clip("fire_charge", 12);
    tinit = clip("fire_init", 25);
    tloop = clip("fire_loop", 12);
    // The clip is owned by this object, so its listener holds a weak pointer to avoid a cycle.
    std::weak_ptr<EspecialTopgus> self = std::static_pointer_cast<EspecialTopgus>(sharedThis());
    tinit->addEventListener(engine::Event::COMPLETE, [self](engine::Event&) {
        if (auto e = self.lock()) e->llamaEnciende();
    });
    speed = grupo(std::size(kLineas), lineas, [this](std::size_t i) { return SpeedImage::create(tex(kLineas[i].textura)); });
}

void EspecialTopgus::desarma() {
    reset();
    avion.reset();
    cuerpo.reset();
    ellos.reset();
    tcharge.reset();
    tinit.reset();
    tloop.reset();
    speed.reset();
    lineas.clear();
}

void EspecialTopgus::initFin() {
    cuenta("itopgus");
    repon(*cuerpo);
    repon(*ellos);
    ellos->setPivot(52, 54);
    ellos->setPosition(88, 12);
    // reset takes the jet off the layer but leaves the flames attached to it, so a run that was
    // cut short or finished can still have one on; these two must be off before the charge begins.
    tinit->removeFromParent();
    tloop->removeFromParent();
    repon(*tcharge);
    tcharge->setPosition(-18, 6);
    avion->addChild(tcharge);
    alReloj(tcharge);
    repon(*tinit);
    tinit->setLoop(false);
    tinit->setPosition(-130, -29);
    repon(*tloop);
    tloop->setPosition(-130, -29);

    repon(*speed);
    // Hidden until llamaEnciende, although bonus already moves the lines from the moment the jet
    // fires.
    speed->setVisible(false);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const Linea& l = kLineas[i];
        auto& s = *lineas[i];
        repon(s);
        // init takes pasos and fase ahead of paso, which is not the order of the struct's fields.
        s.init(l.base, l.pasos, l.fase, l.paso);
        s.setPosition(float(l.base), float(l.y));
    }

    quitaPortada();
    auto* r = ronda();
    repon(*avion);
    avion->setPosition(0, r ? float(r->centroy) - 20 : 0);
    if (auto* c = capa()) {
        c->addChild(speed);
        c->addChild(avion);
    }
    adx = kCarga;
    // Guarded by the special, the callback holds `this`: a plain pointer is stored without allocating.
    std::weak_ptr<EspecialTopgus> self = std::static_pointer_cast<EspecialTopgus>(sharedThis());
    Anima(avion, kAcercamiento, engine::Transitions::easeOut)
        .x(400)
        .alTerminar([this] { dispara(); })
        .tween()
        ->setGuard(self);
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    if (r) r->comienzaEspecial();
}

void EspecialTopgus::dispara() {
    // Without a parent the jet has been taken down, and firing would put a flame back on the
    // clock.
    if (!avion || !avion->parent()) return;
    adx = kPaso;
    delReloj(tcharge);
    tcharge->removeFromParent();
    avion->addChild(tinit);
    arrancaAlReloj(tinit);
    // The approach tween has just ended at x 400; this one brings the jet back to 130 in the
    // shorter time.
    Anima(avion, 0.3, engine::Transitions::easeOut).x(130);
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

// The firing flame has shown its last frame: the flame loop takes its place and the lines show.
void EspecialTopgus::llamaEnciende() {
    // avion is tested first: arma and desarma handle it together with the flames, so when it is
    // set tinit can be read.
    if (!avion || !avion->parent() || !tinit->parent()) return;
    delReloj(tinit);
    tinit->removeFromParent();
    avion->addChild(tloop);
    alReloj(tloop);
    speed->setVisible(true);
}

std::optional<BonusResult> EspecialTopgus::bonus(double, double, Nave&) {
    // Both phases count towards the limit. If 40 calls fell within the charge they would give 400,
    // and the other 7600 would take 85 calls at 90, ending at 8050. The last call returns the full
    // step too.
    avance += adx;
    // Any value between kCarga and kPaso would tell the two phases apart; here 10 means charging
    // and 90 flying.
    if (adx > 50) {
        // bskew runs 0, 1, 2, 3, so the riders lean for two calls and stand straight for two,
        // while the camera below changes on each call.
        if (ellos) ellos->setSkewX(bskew < 2 ? radianes(1.5) : 0);
        bskew = (bskew + 1) % 4;
        for (auto& l : lineas) l->advance();
        bcamara = !bcamara;
        if (auto* r = ronda()) r->setY(bcamara ? 2 : 0);
    }
    return BonusResult{adx, 0, avance >= kLimite};
}

void EspecialTopgus::reset() {
    delReloj(tcharge);
    delReloj(tinit);
    delReloj(tloop);
    if (avion) {
        VoltEscenario::juggler().removeTweens(avion.get());
        avion->removeFromParent();
    }
    if (speed) speed->removeFromParent();
    bg.reset();
    avance = 0;
    adx = kCarga;
    bskew = 0;
    bcamara = false;
    // The last call of bonus can leave the round 2 points off, and this puts it back.
    if (auto* r = ronda()) r->setY(0);
}

} // namespace volt
