/*
 * Runs a flight in which one animated clip crosses a windy sky while the distance grows in fixed
 * steps. The art is loaded in create; initFin then builds the scene and starts the timed moves,
 * and bonus is the step that moves the leaves and tells when the distance is used up. The outro
 * sends the clip off to the right. Between runs reset must take the tweens and clock entries away
 * and bring the counter back to zero, since both the laugh and the end are found from it.
 */
#include "voltTerror/especiales/brujos/EspecialBrujos.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/HojaParticle.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
// The initialiser does the work as the program's static data is set up: it lists the factory under
// its key. The bool is only there to give it a place to run.
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_brujos", {"terror", [] { return EspecialBrujos::create(); }});
}

// The constructor is protected, so std::make_shared can't be used here. loadArte runs once the
// shared_ptr owns the object.
std::shared_ptr<EspecialBrujos> EspecialBrujos::create() {
    auto e = std::shared_ptr<EspecialBrujos>(new EspecialBrujos());
    e->loadArte();
    return e;
}

EspecialBrujos::EspecialBrujos() : Especial("brujos", "terror") {}

// A gust that blows, rests `pausa` seconds on a blank frame of its own size, and blows again.
engine::MovieClipPtr EspecialBrujos::viento(const char* textura, double pausa, float x, float y, float escala,
                                           int inicio) {
    auto v = clip(textura, 25);
    if (v->numFrames() > 0) {
        const auto& t = v->frameTexture(0);
        v->addFrame(engine::Texture::fromTexture(t, {0, 0, 0, 0}, engine::Rectangle{0, 0, t->width(), t->height()}),
                    pausa);
    }
    v->setScale(escala);
    v->setPosition(x, y);
    // The rest frame added above counts here too. A start index past the end is ignored: 20 on a
    // clip of 15 frames leaves the clip where it is.
    if (inicio < v->numFrames()) v->setCurrentFrame(inicio);
    alReloj(v);
    vientos.push_back(v);
    return v;
}

void EspecialBrujos::initFin() {
    using engine::Transitions;
    cuenta("ibrujos");
    quitaPortada();
    auto* r = ronda();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight), C = r ? float(r->centroy) : 0;

    ellos = clip("ellos", 12);
    ellos->setPivot(125, 108);
    ellos->setPosition(-100, C);
    ellos->setScale(0.6f);
    alReloj(ellos);

    // The gusts: the first frame's width places each one.
    const auto ancho = [this](const char* t) {
        auto f = frames(t);
        // With no art the width counts as 0, so the gusts are placed without that offset instead
        // of reading a missing frame.
        return f.empty() || !f.front() ? 0.0f : f.front()->width();
    };
    const float w1 = ancho("viento1"), w2 = ancho("viento2");
    vientos.clear();
    auto* c = capa();
    // All six are built before the loop body runs, so they are in vientos and on the clock even
    // when there is no layer. That is why vientos is cleared first.
    for (auto v : {viento("viento1", 0.5, W - W / 4 - w1, C / 2, 1, 1),
                   viento("viento1", 0.5, W - W / 8 - w1, C + C / 2, 1.5f, 10),
                   viento("viento1", 0.5, W / 2 - 2 * w1, C - 50, 1, 5),
                   viento("viento1", 0.5, W / 2 + 100 - w1, C + C / 3, 0.65f, 20),
                   viento("viento2", 0.6, W - 100 - w2, C / 3, 1, 10),
                   viento("viento2", 0.6, W - 150 - w2, H - C / 3, 1, 0)})
        if (c) c->addChild(v);

    hojasHolder = engine::Sprite::create();
    hojas.clear();
    for (float y : {H / 2, H / 4, 3 * H / 4, 100.0f, H - 100}) {
        auto h = HojaParticle::create(tex("hoja"), -35, -25, y, 3, 2, -10, -5);
        hojasHolder->addChild(h);
        hojas.push_back(h);
    }
    if (c) {
        c->addChild(hojasHolder);
        c->addChild(ellos);
    }

    // The flight: in, down to the middle, back and big, then small up into the distance.
    Anima(ellos, 0.6, Transitions::easeOut).x(W / 2);
    Anima(ellos, 0.3, Transitions::easeOut).y(C + 50);
    Anima(ellos, 0.3, Transitions::easeIn).y(C).retraso(0.3);
    Anima(ellos, 0.6, Transitions::easeOut).x(W / 2 - W / 4).escala(1).retraso(1.6);
    Anima(ellos, 0.3, Transitions::easeOut).y(C + C / 2).retraso(1.6);
    Anima(ellos, 0.3, Transitions::easeIn).y(C + C / 3).retraso(1.9);
    Anima(ellos, 0.6, Transitions::easeIn).y(C - 25).escala(0.37f).retraso(3.2);
    Anima(ellos, 0.3, Transitions::easeOut).x(W / 2 - W / 4 + 50).retraso(3.2);
    Anima(ellos, 0.3, Transitions::easeIn).x(W / 2 - W / 4).retraso(3.5);

    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) {
        sm->loopEspecial();
        sm->playEspecialAux(1);
    }
}

std::optional<BonusResult> EspecialBrujos::bonus(double, double, Nave&) {
    avance += kPaso;
    for (auto& h : hojas) h->advance();
    // 123 steps make 7995, just short of kLimite; the 124th makes 8060 and ends the run.
    if (avance >= kLimite) return BonusResult{kPaso, 0, true};
    // An exact comparison works because the sums are whole numbers and kRisa is a multiple of
    // kPaso: 80 * 65 = 5200. A new step that doesn't divide kRisa would lose the laugh.
    if (avance == kRisa)
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    return BonusResult{kPaso, 0, false};
}

void EspecialBrujos::outroEspecial() {
    Especial::outroEspecial();
    if (ellos) Anima(ellos, 0.5, engine::Transitions::easeInOut).x(float(VoltMain::screenWidth) + 100);
}

void EspecialBrujos::reset() {
    // The tweens are looked up by the raw pointer, so this has to come before ellos is let go.
    if (ellos) VoltEscenario::juggler().removeTweens(ellos.get());
    delReloj(ellos);
    for (auto& v : vientos) delReloj(v);
    vientos.clear();
    bg.reset();
    ellos.reset();
    hojasHolder.reset();
    hojas.clear();
    avance = 0;
}

} // namespace volt
