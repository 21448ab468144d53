/*
 * Plays in two stages. The wolf's clip runs by itself, and its completion event calls soplido,
 * which opens the roof, adds the wind, the straw and the riders to the layer and starts the
 * round's special. From then on bonus steers the vehicle along an arc, with avance and dify
 * carried from call to call, and moves the scenery by hand. Row i of kVientos and kPajas goes with
 * particle i, so the tables, arma and initFin have to agree on the order.
 */
#include "voltClasico/especiales/puerco/EspecialPuerco.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/AirParticle.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltClasico/especiales/auxiliares/VientoImage.h"
#include "voltTilin/VoltEscenario.h"

#include "engine/events/Event.h"

#include <iterator>

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_puerco", {"clasico", [] { return EspecialPuerco::create(); }});

struct Viento {
    const char* textura;
    double grados;
    int paso;
    float x, arriba; // y = H - arriba
};
constexpr Viento kVientos[] = {
    {"viento", -6, 3, 188, 200},    {"viento", -10.5, 0, 256, 310}, {"viento", -12.5, 6, 320, 400},
    {"viento2", -58, 0, 136, 700},  {"viento2", -51, 4, 240, 685},  {"viento2", -42, 7, 300, 645},
};
// The first four arguments of AirParticle::init, in the same order.
struct Paja {
    double minx, vx, miny, vy;
};
constexpr Paja kPajas[] = {{15, 15, 5, 5}, {15, 15, 8, 5}, {10, 10, 10, 5}, {10, 5, 10, 10}, {5, 10, 12, 8}, {5, 5, 12, 8}};
} // namespace

std::shared_ptr<EspecialPuerco> EspecialPuerco::create() {
    auto e = std::shared_ptr<EspecialPuerco>(new EspecialPuerco());
    e->loadArte();
    return e;
}

EspecialPuerco::EspecialPuerco() : Especial("puerco", "clasico") {}

void EspecialPuerco::arma() {
    desarma();
    lobo = clip("lobo", 25);
    // With four frames these add up to 0.64 s, which is also the delay of the second tween in
    // initFin; if one changes, the other has to follow.
    const double tiempos[] = {0.08, 0.08, 0.08, 0.4};
    for (int i = 0; i < lobo->numFrames() && i < 4; ++i) lobo->setFrameDuration(i, tiempos[i]);
    // The clip belongs to this object, so a shared pointer in its listener would form a cycle and
    // keep both alive. The weak one lets the object go and turns a late event into nothing.
    std::weak_ptr<EspecialPuerco> self = std::static_pointer_cast<EspecialPuerco>(sharedThis());
    lobo->addEventListener(engine::Event::COMPLETE, [self](engine::Event&) {
        if (auto e = self.lock()) e->soplido();
    });
    loboHolder = engine::Sprite::create();
    loboHolder->addChild(lobo);
    casa = imagen("casa");
    loboHolder->addChild(casa);
    hoyo = imagen("hoyo");
    loboHolder->addChild(hoyo);
    gusv = clip("gusvuela");
    kikev = clip("kikevuela");
    vientoHolder = grupo(std::size(kVientos), vientos, [this](std::size_t i) {
        const Viento& v = kVientos[i];
        return VientoImage::create(tex(v.textura), v.grados, 10, v.paso, 100);
    });
    pajaHolder = grupo(std::size(kPajas), pajas, [this](std::size_t) { return AirParticle::create(tex("paja")); });
}

void EspecialPuerco::desarma() {
    reset();
    loboHolder.reset();
    vientoHolder.reset();
    pajaHolder.reset();
    lobo.reset();
    gusv.reset();
    kikev.reset();
    casa.reset();
    hoyo.reset();
    vientos.clear();
    pajas.clear();
}

void EspecialPuerco::initFin() {
    quitaPortada();
    const float H = float(VoltMain::screenHeight);
    repon(*lobo);
    // Without looping the clip reaches its end once, so the blow comes once per run.
    lobo->setLoop(false);
    // With the pivot at the bottom edge, the stretch and the skew leave the wolf's feet in place.
    lobo->setPivotY(lobo->height());
    lobo->setPosition(20, H - 35);
    alReloj(lobo);
    Anima(lobo, 0.4).escalaY(1.05f).skewX(-6);
    // The squash starts at 0.64 s, just as the last frame runs out, and so falls together with the
    // blow.
    Anima(lobo, 0.08).escalaY(0.9f).skewX(12).retraso(0.64);
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);

    repon(*loboHolder);
    repon(*casa);
    casa->setPosition(220, H - 20 - casa->height());
    repon(*hoyo);
    hoyo->setPosition(340, H - 200);
    hoyo->setVisible(false);
    if (auto* c = capa()) c->addChild(loboHolder);

    // The riders, the wind and the straw are only posed here; they join the layer in soplido.
    repon(*gusv);
    gusv->setPosition(323, H - 355);
    gusv->setRotation(radianes(-37));
    repon(*kikev);
    kikev->setPosition(419, H - 355);
    kikev->setRotation(radianes(35));

    repon(*vientoHolder);
    for (std::size_t i = 0; i < vientos.size(); ++i) {
        const Viento& v = kVientos[i];
        auto& w = *vientos[i];
        repon(w);
        w.init(v.paso);
        w.setPosition(v.x, H - v.arriba);
    }
    repon(*pajaHolder);
    pajaHolder->setPosition(0, H);
    for (std::size_t i = 0; i < pajas.size(); ++i) {
        const Paja& p = kPajas[i];
        pajas[i]->init(p.minx, p.vx, p.miny, p.vy, 10, 5, 30, true);
    }
}

// The wolf's breath has ended: the roof gives, and the riders fly.
void EspecialPuerco::soplido() {
    // A completion that arrives after reset has taken the scene down finds no parent and does
    // nothing.
    if (!loboHolder || !loboHolder->parent()) return;
    hoyo->setVisible(true);
    // reset leaves dify alone, so this line is what gives each run the same upward start.
    dify = -25;
    if (auto* c = capa()) {
        c->addChild(vientoHolder);
        c->addChild(pajaHolder);
        c->addChild(gusv);
        c->addChild(kikev);
    }
    alReloj(gusv);
    alReloj(kikev);
    auto* r = ronda();
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) {
        sm->playEspecialAux(2);
        sm->loopEspecial();
    }
    if (r) r->golpeEscenario();
}

std::optional<BonusResult> EspecialPuerco::bonus(double, double, Nave&) {
    dify += 0.28;
    // Tested before this call's step is added: the 150th call brings avance to 12000 and still
    // returns 80, and the next one ends with 60.
    const bool termina = avance >= kLimite;
    const double dx = termina ? 60 : kPaso;
    avance += dx;
    // arma and desarma make and drop both riders together, so testing one covers the other.
    if (gusv) {
        gusv->setPosition(gusv->x() + 1.5f, gusv->y() - 1.5f);
        gusv->setRotation(gusv->rotation() + radianes(-0.2));
        kikev->setPosition(kikev->x() + 3, kikev->y() - 0.5f);
        kikev->setRotation(kikev->rotation() + radianes(0.5));
    }
    if (loboHolder && loboHolder->parent()) {
        // avance grows by 80 a call while the house slides 60. With a width of 800 it slides
        // through the 10th call, 600 points in all, and is removed on the 11th, when avance is
        // 880.
        if (avance <= loboHolder->width()) loboHolder->setX(loboHolder->x() - 60);
        else loboHolder->removeFromParent();
    }
    for (auto& v : vientos) v->advance();
    for (auto& p : pajas) p->advance();
    return BonusResult{dx, dify, termina};
}

void EspecialPuerco::reset() {
    delReloj(lobo);
    delReloj(gusv);
    delReloj(kikev);
    if (lobo) VoltEscenario::juggler().removeTweens(lobo.get());
    despega(loboHolder, vientoHolder, pajaHolder, gusv, kikev);
    bg.reset();
    avance = 0;
}

} // namespace volt
