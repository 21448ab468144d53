/*
 * Plays the witches' flight: riders, gusts and leaves are built once by arma, put on the round's
 * layer and set moving by initFin, and carried through the run by bonus. The riders' path is made
 * of tweens that run on their own, while bonus counts the distance in avance, advances the leaves
 * and reports when the run is over. reset takes everything off the screen but keeps the clips, and
 * desarma also releases them. arma must therefore come before initFin.
 */
#include "voltTerror/especiales/brujos/EspecialBrujos.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/HojaParticle.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

#include <utility>

namespace volt {

namespace {
// Initialising this constant registers the factory as a side effect; nothing reads the value.
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_brujos", {"terror", [] { return EspecialBrujos::create(); }});
}

std::shared_ptr<EspecialBrujos> EspecialBrujos::create() {
    auto e = std::shared_ptr<EspecialBrujos>(new EspecialBrujos());
    e->loadArte();
    return e;
}

EspecialBrujos::EspecialBrujos() : Especial("brujos", "terror") {}

namespace {
// The gusts: their frames, the blank rest after each blow, their scale and the frame they start
// on (their places, measured on the screen, are given where they are put).
struct Viento {
    const char* textura;
    double pausa;
    float escala;
    int inicio;
};
// The order matters: initFin pairs entry i with vientos[i] and lugares[i], so a gust added here
// needs a place there too.
constexpr Viento kVientos[] = {{"viento1", 0.5, 1, 1},     {"viento1", 0.5, 1.5f, 10}, {"viento1", 0.5, 1, 5},
                               {"viento1", 0.5, 0.65f, 20}, {"viento2", 0.6, 1, 10},    {"viento2", 0.6, 1, 0}};
// The leaves in the gale.
constexpr int kHojas = 5;
} // namespace

// A gust that blows, then rests `pausa` seconds on a blank frame of its own size, and blows again.
engine::MovieClipPtr EspecialBrujos::viento(const char* textura, double pausa) const {
    auto v = clip(textura, 25);
    // A clip without frames has no frame 0 to take the size from.
    if (v->numFrames() > 0) {
        const auto& t = v->frameTexture(0);
        // The empty region draws nothing, while the frame rectangle keeps the gust's full size. At
        // 25 frames a second a normal frame lasts 0.04 s; this one lasts `pausa`.
        v->addFrame(engine::Texture::fromTexture(t, {0, 0, 0, 0}, engine::Rectangle{0, 0, t->width(), t->height()}),
                    pausa);
    }
    return v;
}

void EspecialBrujos::arma() {
    // Without this a second arma would append six more gusts to the list.
    desarma();
    ellos = clip("ellos", 12);
    ellos->setPivot(125, 108);
    for (const Viento& v : kVientos) vientos.push_back(viento(v.textura, v.pausa));
    // The first frame's width places each gust.
    const auto ancho = [this](const char* t) {
        // Missing art counts as width 0, so the places can still be computed.
        auto f = frames(t);
        return f.empty() || !f.front() ? 0.0f : f.front()->width();
    };
    ancho1 = ancho("viento1");
    ancho2 = ancho("viento2");
    hojasHolder = grupo(kHojas, hojas, [this](std::size_t) { return HojaParticle::create(tex("hoja")); });
}

void EspecialBrujos::desarma() {
    // Must come first: reset needs the pointers to stop the tweens and detach the clips.
    reset();
    ellos.reset();
    vientos.clear();
    hojasHolder.reset();
    hojas.clear();
}

void EspecialBrujos::initFin() {
    using engine::Transitions;
    cuenta("ibrujos");
    quitaPortada();
    auto* r = ronda();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight), C = r ? float(r->centroy) : 0;

    ellos->setPosition(-100, C);
    ellos->setScale(0.6f);
    arrancaAlReloj(ellos);

    const float w1 = ancho1, w2 = ancho2;
    // The widths are unscaled. With W 800 and w1 100 the first gust stands at x 500.
    const std::pair<float, float> lugares[] = {{W - W / 4 - w1, C / 2},      {W - W / 8 - w1, C + C / 2},
                                               {W / 2 - 2 * w1, C - 50},     {W / 2 + 100 - w1, C + C / 3},
                                               {W - 100 - w2, C / 3},        {W - 150 - w2, H - C / 3}};
    auto* c = capa();
    for (std::size_t i = 0; i < vientos.size(); ++i) {
        const auto& v = vientos[i];
        v->setScale(kVientos[i].escala);
        v->setPosition(lugares[i].first, lugares[i].second);
        // Different start frames keep the gusts from blowing in step; a start beyond the clip's
        // length falls back to frame 0.
        v->setCurrentFrame(kVientos[i].inicio < v->numFrames() ? kVientos[i].inicio : 0);
        v->play();
        alReloj(v);
    }
    if (c)
        for (const auto& v : vientos) c->addChild(v);

    const float alturas[kHojas] = {H / 2, H / 4, 3 * H / 4, 100.0f, H - 100};
    for (std::size_t i = 0; i < hojas.size(); ++i) hojas[i]->init(-35, -25, alturas[i], 3, 2, -10, -5);
    if (c) {
        // Added after the gusts, so the leaves are drawn over them and the riders over both.
        c->addChild(hojasHolder);
        c->addChild(ellos);
    }

    // The flight: in, down to the middle, back and big, then small up into the distance.
    Anima(ellos, 0.6, Transitions::easeOut).x(W / 2);
    // The delays count from this call, so the legs run from 0 to 0.6 s, 1.6 to 2.2 s and 3.2 to
    // 3.8 s. Splitting an axis into two 0.3 s tweens lets it turn back halfway through a leg.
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
    // 123 steps give 7995, still short of 8000; the next gives 8060 and ends the run.
    if (avance >= kLimite) return BonusResult{kPaso, 0, true};
    // The exact comparison works because 5200 is 80 whole steps of 65. A step that does not divide
    // kRisa would never match, and the laugh would be lost.
    if (avance == kRisa)
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    return BonusResult{kPaso, 0, false};
}

void EspecialBrujos::outroEspecial() {
    Especial::outroEspecial();
    if (ellos) Anima(ellos, 0.5, engine::Transitions::easeInOut).x(float(VoltMain::screenWidth) + 100);
}

void EspecialBrujos::reset() {
    // Null when arma calls through desarma before the first build.
    if (ellos) {
        VoltEscenario::juggler().removeTweens(ellos.get());
        ellos->removeFromParent();
    }
    delReloj(ellos);
    for (auto& v : vientos) {
        delReloj(v);
        v->removeFromParent();
    }
    if (hojasHolder) hojasHolder->removeFromParent();
    bg.reset();
    // Otherwise the next run would start at its limit and end on its first step.
    avance = 0;
}

} // namespace volt
