/*
 * Builds the launched vehicle from layered clips and images and plays its flight, power, spring,
 * flame and wreck animations. construye lays out the layers, initTrajes matches them to the
 * equipment, and reset brings everything back to the launch state. anavev_ tracks the current
 * rider clip. Clips come out stopped and advance once they are played and put on the round's
 * juggler, so each change of clip also has to tidy the juggler. Per-frame motion goes through one
 * ENTER_FRAME listener whose target method is swapped. Endings are reported by dispatching an
 * AnimationCompleteEvent from the vehicle itself.
 */
#include "voltEscenario/arte/Nave.h"

#include "data/DataManager.h"
#include "data/Equipo.h"
#include "events/AnimationCompleteEvent.h"
#include "sonido/SoundManager.h"
#include "VoltMain.h"
#include "voltEscenario/arte/BarraGasolina.h"
#include "voltEscenario/arte/ColaCaballo.h"
#include "voltEscenario/arte/EscenarioBase.h"
#include "voltTilin/VoltEscenario.h"

#include <cmath>

namespace volt {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kGrado = kPi / 180;

SoundManager* sonidos() { return SoundManager::SM.get(); }

// Ids that mean an empty costume slot; initTrajes drops the image for these instead of loading a
// texture.
bool vacio(const std::string& id) { return id == "s_vacia" || id == "c_vacia" || id == "t_vacia" || id.empty(); }
} // namespace

// The order matters: construye reads the equipment through ctx_, and alCompletar asks for a shared
// pointer to the vehicle, so both the context and the owner must exist before it runs.
std::shared_ptr<Nave> Nave::create(double c, std::shared_ptr<const ContextoRonda> ctx) {
    auto n = std::shared_ptr<Nave>(new Nave());
    n->ctx_ = std::move(ctx);
    n->construye(c);
    return n;
}

Nave::~Nave() {
    // Clips still on the round's clock must not outlive the vehicle there.
    auto& j = VoltEscenario::juggler();
    for (auto* c : {&navej_, &navef_, &navec1_, &navec12_, &navec2k_, &navec2g_, &flamas_, &sflamas_, &resorteOn_,
                    &resorteOff_, &turbinasOn_})
        if (*c) j.remove(*c);
    for (auto& c : navev_)
        if (c) j.remove(c);
}

// Without a round, one default equipment is built on first use and shared by every such vehicle.
const Equipo& Nave::equipo() const {
    if (ctx_) return ctx_->equipo();
    static const Equipo porDefecto = Equipo::clasicoPorDefecto();
    return porDefecto;
}

// The clip is returned stopped and off the clock; the caller gives it a parent, plays it and calls
// ponEnReloj.
engine::MovieClipPtr Nave::clip(const std::string& prefix, float fps, bool loop) {
    auto c = engine::MovieClip::create(VoltEscenario::texturas(prefix), fps);
    c->setLoop(loop);
    c->stop();
    return c;
}

// The listener lives in a clip that the vehicle owns, so it holds a weak pointer; a strong one
// would form a cycle and the vehicle would never be destroyed.
void Nave::alCompletar(const engine::MovieClipPtr& c, void (Nave::*metodo)()) {
    std::weak_ptr<Nave> self = std::static_pointer_cast<Nave>(sharedThis());
    c->addEventListener(engine::Event::COMPLETE, [self, metodo](engine::Event&) {
        if (auto n = self.lock()) ((*n).*metodo)();
    });
}

void Nave::construye(double c) {
    yor = c;
    setPivot(60, 89);
    const Equipo& eq = equipo();

    resorte_ = engine::Sprite::create();
    resorte_->reserveChildren(2); // the spring's two clips, shown in flight
    resorte_->setY(75);
    addChild(resorte_);
    naveBase_ = engine::Image::create(VoltEscenario::textura(eq.nave));
    naveBase_->setPivot(85, 40);
    naveBase_->setPosition(85, 85);
    addChild(naveBase_);

    // Every clip drawn at the riders' depth lives in one holder right above the body; only the
    // current one is visible, so switching clips in flight leaves the display list alone.
    personajes_ = engine::Sprite::create();
    addChild(personajes_);
    construyeSets(false);
    navef_ = clip("nave_fuerza", 25, false);
    // Frame 3 is held for 0.2 s and the later ones for 0.08 s. The textureless frame is appended
    // before the loop so that it gets 0.08 s too: with 10 loaded frames, the loop covers indices 4
    // to 10.
    if (navef_->numFrames() > 3) navef_->setFrameDuration(3, 0.2);
    navef_->addFrame(nullptr);
    for (int i = 4; i < navef_->numFrames(); ++i) navef_->setFrameDuration(i, 0.08);
    navec1_ = clip("nave_choque11", 25, true);
    navec1_->setPivot(85, 85);
    navec1_->setPosition(85, 85);
    navec12_ = clip("nave_choque12", 25, false);
    navec2k_ = clip("nave_choque2zada", 25, false);
    navec2g_ = clip("nave_choque2vod", 25, false);
    flamas_ = clip("nave_flamas1", 25, false);
    resorteOn_ = clip("nave_resorte_sal", 25, false);
    resorteOff_ = clip("nave_resorte_rebota", 25, false);

    alCompletar(navef_, &Nave::despachaFuerza);
    alCompletar(navec12_, &Nave::onFinChoque12);
    alCompletar(flamas_, &Nave::finFlamas);
    alCompletar(resorteOn_, &Nave::finResorteOn);
    alCompletar(resorteOff_, &Nave::finResorteOff);

    // These two play at the riders' depth, so they wait hidden in the holder. navec1_, navec12_
    // and navec2g_ are added on top of the vehicle when their wreck starts.
    for (auto* c : {&navef_, &navec2k_}) {
        (*c)->setVisible(false);
        personajes_->addChild(*c);
    }
    anavev_ = navev_[0];
    anavev_->setVisible(true);
    addChild(flamas_);

    // Same pivot and position as the body, so giving both the same position and rotation keeps
    // them joined; the wreck animations rely on this.
    turbinas_ = engine::Sprite::create();
    turbinas_->setPivot(85, 40);
    turbinas_->setPosition(85, 85);
    initTurbinas();
}

// Builds the speed clips and the pull clip, with or without a hat, replacing an earlier set. Each
// new clip takes its predecessor's child index, 0 to 4 for speeds and 5 for the pull, so later
// children keep their places. All come out hidden, so after a rebuild the caller must show one
// with muestraClip.
void Nave::construyeSets(bool conCasco) {
    auto& j = VoltEscenario::juggler();
    const std::string pre = conCasco ? "nave2_" : "nave_";
    for (int i = 0; i < 5; ++i) {
        auto& c = navev_[std::size_t(i)];
        if (c) {
            j.remove(c);
            c->removeFromParent();
        }
        // For example, level 3 with a hat loads the prefix "nave2_v3".
        c = clip(pre + "v" + std::to_string(i), 12, true);
        c->setVisible(false);
        personajes_->addChildAt(c, i);
    }
    if (navej_) {
        j.remove(navej_);
        navej_->removeFromParent();
    }
    navej_ = clip(pre + "jala", 25, false);
    rellenaJalon(*navej_, pre + "jala", 2.0);
    navej_->setVisible(false);
    personajes_->addChildAt(navej_, 5);
    sets2_ = conCasco;
}

// Keeps the fuel gauge in step with the power; with no round or no gauge the value is just stored.
void Nave::setPoder(double v) {
    poder_ = v;
    if (auto* juego = ronda(); juego && juego->barraGas) juego->barraGas->setGas(v);
}

// Writes the double and the display's float together. Calling setY directly would leave posY_
// stale, and the climb and the collision rectangle work from posY_.
void Nave::setPosY(double y) {
    posY_ = y;
    setY(float(y));
}

void Nave::setRotacion(double r) {
    rotacion_ = r;
    setRotation(float(r));
}

void Nave::quitaDelReloj(const engine::MovieClipPtr& c) {
    if (c) VoltEscenario::juggler().remove(c);
}

void Nave::ponEnReloj(const engine::MovieClipPtr& c) {
    auto& j = VoltEscenario::juggler();
    if (c && !j.contains(c)) j.add(c);
}

// Makes c the one current clip: the previous one leaves the clock and is hidden. Passing the
// current clip again leaves its clock entry alone. Starting c is up to the caller.
void Nave::muestraClip(const engine::MovieClipPtr& c) {
    if (anavev_ && anavev_ != c) {
        quitaDelReloj(anavev_);
        anavev_->setVisible(false);
        // The wreck clips drawn on top are not held at the riders' depth.
        if (anavev_->parent() != personajes_.get()) anavev_->removeFromParent();
    }
    anavev_ = c;
    c->setVisible(true);
    if (c->parent() != personajes_.get()) personajes_->addChild(c);
}

void Nave::reset() {
    auto& j = VoltEscenario::juggler();
    // Tweens go first; one left over from a wreck would keep moving the part after it had been put
    // back.
    for (auto* o : {static_cast<engine::DisplayObject*>(naveBase_.get()), static_cast<engine::DisplayObject*>(turbinas_.get())}) {
        j.removeTweens(o);
        o->setRotation(0);
        o->setPosition(85, 85);
        o->setVisible(true);
    }
    for (auto* c : {&navej_, &navef_, &navec1_, &navec12_, &navec2k_, &navec2g_}) {
        (*c)->stop();
        // The current clip may still be on top of the vehicle here; muestraClip below detaches it.
        quitaDelReloj(*c);
        if (*c != anavev_ && (*c)->parent() != personajes_.get()) (*c)->removeFromParent();
    }
    flamas_->stop();
    quitaDelReloj(flamas_);
    if (sflamas_) {
        sflamas_->stop();
        quitaDelReloj(sflamas_);
        sflamas_->removeFromParent();
    }
    // Needed when navev_[0] is already current, since muestraClip does not take an unchanged clip
    // off the clock.
    quitaDelReloj(anavev_);
    muestraClip(navev_[0]);
    navev_[0]->stop();
    // velocidad yields levels 1 to 4, so 0 guarantees that its first call after a reset switches
    // clip.
    avel_ = 0;
    turbinas_->setVisible(true);
    if (turbinasOn_) turbinasOn_->setVisible(false);

    // This also drops listeners added from outside, so whoever waits for the end of an animation
    // must register again after a reset. frameId_ has to be cleared with it, or ponFrame would
    // take the listener as still installed and add none.
    removeEventListeners();
    frameId_ = 0;
    frameFn_ = nullptr;
    // A completion arriving from an abandoned animation is then ignored.
    esperaFuerza_ = esperaChoque12_ = false;

    resorteb = false;
    resorte_->removeChildren();
    quitaDelReloj(resorteOn_);
    quitaDelReloj(resorteOff_);

    if (auto* juego = ronda()) setPosY(juego->limitepiso);
    setRotacion(0);
    setPoder(20);
    setVisible(true);

    // Slots with nothing worn have a null image. The heights passed below match the ones
    // initTrajes gives new pieces.
    auto pieza = [&j](const engine::ImagePtr& p, float y) {
        if (!p) return;
        j.removeTweens(p.get());
        p->setPosition(0, y);
        p->setRotation(0);
        p->setVisible(true);
    };
    pieza(naveCara_, 15);
    pieza(naveTraje_, 30);
    pieza(naveSombrero_, 15);
}

// Brings the vehicle in line with the current equipment. aplicados_ remembers the ids last
// applied, so unchanged pieces keep their image. A null image pointer means nothing is worn in
// that slot, which the other methods test for.
void Nave::initTrajes() {
    const Equipo& eq = equipo();
    struct Pieza {
        const std::string* id;
        engine::ImagePtr* img;
        std::string* aplicado;
        float y;
    };
    Pieza piezas[] = {{&eq.traje, &naveTraje_, &aplicados_[0], 30},
                      {&eq.casco, &naveSombrero_, &aplicados_[1], 15},
                      {&eq.cara, &naveCara_, &aplicados_[2], 15}};
    for (auto& p : piezas) {
        if (*p.id == *p.aplicado) continue;
        *p.aplicado = *p.id;
        if (vacio(*p.id)) {
            if (*p.img) (*p.img)->removeFromParent();
            p.img->reset();
            continue;
        }
        auto tex = VoltEscenario::textura(*p.id);
        if (*p.img) {
            (*p.img)->setTexture(tex);
            (*p.img)->readjustSize();
        } else {
            *p.img = engine::Image::create(tex);
            (*p.img)->setY(p.y);
        }
        addChild(*p.img);
    }
    // aplicados_[3] starts empty, so the first call applies the body and turbines again even
    // though construye has built them. The turbines are placed before the costume is ordered
    // below, as they may enter at the bottom and shift every index.
    if (eq.nave != aplicados_[3]) {
        aplicados_[3] = eq.nave;
        naveBase_->setTexture(VoltEscenario::textura(eq.nave));
        naveBase_->readjustSize();
        initTurbinas();
    }

    if (sflamas_) {
        quitaDelReloj(sflamas_);
        sflamas_->removeFromParent();
    }
    sflamas_ = clip("nave_sflamas", 12, false);
    alCompletar(sflamas_, &Nave::finSuperFlamas);

    // Suit, hat and face right above the riders, in that order; the flames on top of everything.
    for (auto* p : {&naveTraje_, &naveSombrero_, &naveCara_})
        if (*p) removeChild(p->get());
    // The index is read after the pieces are taken out. With the turbines at the bottom, the
    // spring is at 1, the body at 2 and the riders at 3, so three pieces go to 4, 5 and 6.
    int idx = getChildIndex(personajes_.get()) + 1;
    for (auto* p : {&naveTraje_, &naveSombrero_, &naveCara_})
        if (*p) addChildAt(*p, idx++);
    addChild(flamas_);

    // The riders have separate clips for wearing a hat. Both sets are rebuilt only when that
    // changes, and the clip of the same speed level is shown again.
    const bool casco = bool(naveSombrero_);
    if (casco != sets2_) {
        const int nivel = avel_;
        construyeSets(casco);
        muestraClip(navev_[std::size_t(nivel)]);
    }
}

// Replaces both turbine looks with those of the equipped body. The lit clip runs on the clock even
// while hidden, so switching the turbines is a change of visibility plus the sound.
void Nave::initTurbinas() {
    const Equipo& eq = equipo();
    if (turbinasOn_) quitaDelReloj(turbinasOn_);
    turbinas_->removeChildren();
    turbinasOn_ = clip(eq.nave + "_t", 25, true);
    turbinasOn_->play();
    turbinasOff_ = engine::Image::create(VoltEscenario::textura(eq.nave + "_s"));
    for (auto* o : {static_cast<engine::DisplayObject*>(turbinasOn_.get()), static_cast<engine::DisplayObject*>(turbinasOff_.get())})
        o->setPosition(float(eq.x), float(eq.y));
    turbinasOn_->setVisible(false);
    turbinas_->addChild(turbinasOff_);
    turbinas_->addChild(turbinasOn_);
    ponEnReloj(turbinasOn_);
    // eq.p chooses whether the turbines are drawn over the other children or behind them all.
    if (eq.p) addChild(turbinas_);
    else addChildAt(turbinas_, 0);
    inave = getChildIndex(personajes_.get());
    SoundManager::loadRebote();
    SoundManager::loadTurbinasLoop();
}

// Thresholds are squared speeds: 100, 2500 and 6400 stand for 10, 50 and 80 units per frame. A
// step of dx 30, dy 40 gives 2500 and stays in level 2; anything above that is level 3.
void Nave::velocidad(double f) {
    const int nivel = f <= 100 ? 1 : f <= 2500 ? 2 : f <= 6400 ? 3 : 4;
    // Hat and face sit 2 units to the left in level 3. This runs before the early return so that
    // it holds even when the level has not changed.
    const float px = nivel == 3 ? -2.0f : 0.0f;
    if (naveSombrero_) naveSombrero_->setX(px);
    if (naveCara_) naveCara_->setX(px);
    if (nivel == avel_) return;
    avel_ = nivel;
    auto& c = navev_[std::size_t(nivel)];
    muestraClip(c);
    c->play();
    ponEnReloj(c);
}

// avel_ is left alone; as it is 0 after a reset, the first velocidad call then replaces the pull
// clip.
void Nave::jalar() {
    muestraClip(navej_);
    navej_->play();
    ponEnReloj(navej_);
}

// Installs the listener once and afterwards just swaps the method it calls, so two frame
// animations cannot run together. While the game is paused the method is not called, which also
// freezes the ichoque counters.
void Nave::ponFrame(void (Nave::*metodo)()) {
    frameFn_ = metodo;
    if (frameId_) return;
    frameId_ = addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) {
        if (VoltEscenario::banpausa) return;
        if (const auto fn = frameFn_) (this->*fn)();
    });
}

void Nave::quitaFrame() {
    if (frameId_) removeEventListener(engine::Event::ENTER_FRAME, frameId_);
    frameId_ = 0;
    frameFn_ = nullptr;
}

void Nave::finInclinacion() { ponFrame(&Nave::onFrameSube); }

// Climbs 25 units per frame until above -100. From 400, frame 20 reaches -100, which does not yet
// pass the test, and frame 21 stops at -125.
void Nave::onFrameSube() {
    setPosY(posY_ - 25);
    if (posY_ < -100) quitaFrame();
}

// Hides the body, turbines and costume and leaves the power clip to stand for the whole vehicle.
// Its end is announced through despachaFuerza; reset makes the parts visible again.
void Nave::fuerza() {
    for (auto* o : {static_cast<engine::DisplayObject*>(naveBase_.get()), static_cast<engine::DisplayObject*>(turbinas_.get()),
                    static_cast<engine::DisplayObject*>(naveCara_.get()), static_cast<engine::DisplayObject*>(naveTraje_.get()),
                    static_cast<engine::DisplayObject*>(naveSombrero_.get())})
        if (o) o->setVisible(false);
    muestraClip(navef_);
    navef_->stop();
    navef_->play();
    ponEnReloj(navef_);
    esperaFuerza_ = true;
}

// The flag allows one event per call to fuerza and none once reset has cleared it.
void Nave::despachaFuerza() {
    if (!esperaFuerza_) return;
    esperaFuerza_ = false;
    despacha();
}

void Nave::despacha() {
    AnimationCompleteEvent e;
    dispatchEvent(e);
}

void Nave::onTurbinas() {
    turbinasOn_->setVisible(true);
    turbinasOff_->setVisible(false);
    if (auto* s = sonidos()) s->playTurbina();
}

void Nave::offTurbinas() {
    turbinasOn_->setVisible(false);
    turbinasOff_->setVisible(true);
    if (auto* s = sonidos()) s->stopTurbina();
}

// Unlike offTurbinas, it does not bring back the unlit picture, and it leaves the sound alone when
// the turbines are not lit.
void Nave::hideTurbinas() {
    if (!turbinasOn_->visible()) return;
    turbinasOn_->setVisible(false);
    if (auto* s = sonidos()) s->stopTurbina();
}

// "normal" dispatches before returning, so the listener must already be registered. The wrecks
// dispatch when their animation ends, and s also names their sound. Any value other than "normal"
// and "choque1" plays the second wreck.
void Nave::animacionFin(const std::string& s) {
    if (s == "normal") {
        despacha();
        return;
    }
    quitaDelReloj(anavev_);
    anavev_->setVisible(false);
    if (s == "choque1") choque1();
    else choque2();
    if (auto* sm = sonidos()) sm->playIngame(s);
}

// Drops a costume piece to y with a bounce in 0.4 s, optionally turning it to an angle given in
// degrees. A slot with nothing worn is skipped.
void Nave::tweenPieza(engine::DisplayObject* o, double y, double rotGrados, bool conRot) {
    if (!o) return;
    auto t = VoltEscenario::juggler().tween(o, 0.4, "easeOutBounce");
    t->animate([o] { return o->y(); }, [o](float v) { o->setY(v); }, float(y));
    if (conRot)
        t->animate([o] { return o->rotation(); }, [o](float v) { o->setRotation(v); }, float(rotGrados * kGrado));
}

// Sets anavev_ directly, as muestraClip would move the clip into the riders' holder and this one
// belongs on top. animacionFin has already hidden the previous clip.
void Nave::choque1() {
    anavev_ = navec1_;
    navec1_->setVisible(true);
    addChild(navec1_);
    navec1_->stop();
    navec1_->play();
    ponEnReloj(navec1_);
    for (auto* o : {static_cast<engine::DisplayObject*>(naveBase_.get()), static_cast<engine::DisplayObject*>(navec1_.get()),
                    static_cast<engine::DisplayObject*>(turbinas_.get())}) {
        o->setRotation(float(65 * kGrado));
        o->setPosition(69, 81);
    }
    ichoque = 0;
    tweenPieza(naveCara_.get(), 85, -13, true);
    tweenPieza(naveSombrero_.get(), 85, -13, true);
    tweenPieza(naveTraje_.get(), 75, 0, false);
    ponFrame(&Nave::onFrameChoque1);
}

// Counts unpaused frames: 0 to 4 rest, 5 to 24 rock forth and back twice with no net turn, 25 to
// 37 topple, and 38 hands over to the second clip. The shadow shrinks and shifts as the vehicle
// tips and recovers as it rocks back.
void Nave::onFrameChoque1() {
    const int i = ichoque++;
    engine::MovieClip* sombra = nullptr;
    if (auto* juego = ronda(); juego && juego->escenario) sombra = juego->escenario->sombra().get();
    auto gira = [this](double r) {
        for (auto* o : {static_cast<engine::DisplayObject*>(naveBase_.get()), static_cast<engine::DisplayObject*>(navec1_.get()),
                        static_cast<engine::DisplayObject*>(turbinas_.get())})
            o->setRotation(float(o->rotation() + r));
    };
    auto mueveSombra = [sombra](float escala, float dx) {
        if (!sombra) return;
        sombra->setScaleX(sombra->scaleX() + escala);
        sombra->setX(sombra->x() + dx);
    };
    if (i < 5) return;
    if ((i >= 5 && i <= 9) || (i >= 15 && i <= 19)) {
        gira(0.02);
        mueveSombra(-0.025f, 1);
    } else if ((i >= 10 && i <= 14) || (i >= 20 && i <= 24)) {
        gira(-0.02);
        mueveSombra(0.025f, -1);
    } else if (i <= 37) {
        // The step grows from 0.015 to 0.057 rad; the 13 steps add up to 0.468 rad, about 27
        // degrees beyond the initial 65.
        gira(0.015 + (i - 25) * 0.0035);
        mueveSombra(-0.025f, 1);
    } else {
        quitaFrame();
        quitaDelReloj(navec1_);
        navec1_->removeFromParent();
        if (sombra) sombra->setVisible(false);
        anavev_ = navec12_;
        navec12_->setVisible(true);
        navec12_->stop();
        navec12_->play();
        ponEnReloj(navec12_);
        addChild(navec12_);
        esperaChoque12_ = true;
        // Body and turbines move for exactly the clip's length, so they settle as it completes and
        // onFinChoque12 reports the end.
        const double dur = navec12_->totalTime();
        for (auto* o : {static_cast<engine::DisplayObject*>(naveBase_.get()), static_cast<engine::DisplayObject*>(turbinas_.get())}) {
            o->setPosition(97, 65);
            o->setRotation(float(172.5 * kGrado));
            auto t = VoltEscenario::juggler().tween(o, dur);
            t->animate([o] { return o->x(); }, [o](float v) { o->setX(v); }, 94);
            t->animate([o] { return o->y(); }, [o](float v) { o->setY(v); }, 47);
            t->animate([o] { return o->rotation(); }, [o](float v) { o->setRotation(v); }, float(163 * kGrado));
        }
    }
}

void Nave::onFinChoque12() {
    if (!esperaChoque12_) return;
    esperaChoque12_ = false;
    despacha();
}

// The rider clip becomes the current one, while navec2g_ plays on top without being tracked by
// anavev_, so onFrameChoque2 and reset have to take it off the clock themselves. Each costume
// piece gets two tweens because its fall bounces and its sideways slide does not.
void Nave::choque2() {
    muestraClip(navec2k_);
    navec2k_->stop();
    navec2k_->play();
    ponEnReloj(navec2k_);
    addChild(navec2g_);
    navec2g_->stop();
    navec2g_->play();
    ponEnReloj(navec2g_);
    ichoque = 0;
    auto desliza = [](engine::DisplayObject* o, float x) {
        if (!o) return;
        auto t = VoltEscenario::juggler().tween(o, 0.4, "easeOut");
        t->animate([o] { return o->x(); }, [o](float v) { o->setX(v); }, x);
    };
    tweenPieza(naveCara_.get(), 85, -13, true);
    desliza(naveCara_.get(), 200);
    tweenPieza(naveSombrero_.get(), 85, -13, true);
    desliza(naveSombrero_.get(), 200);
    tweenPieza(naveTraje_.get(), 75, 0, false);
    desliza(naveTraje_.get(), 100);
    ponFrame(&Nave::onFrameChoque2);
}

// Throws the body one screen width to the right in 50 frames. It rises 25 + 24 + ... + 1 = 325
// units, then falls 0 + 1 + ... + 24 = 300, ending 25 above its start. The turn slows from 50
// degrees per frame to 1, 1275 in total. The next call stops everything before dispatching, so a
// listener may reset the vehicle.
void Nave::onFrameChoque2() {
    const int i = ichoque;
    if (i >= 50) {
        quitaFrame();
        quitaDelReloj(navec2g_);
        despacha();
        return;
    }
    naveBase_->setX(naveBase_->x() + float(VoltMain::screenWidth) / 50);
    if (i < 25) naveBase_->setY(naveBase_->y() - float(25 - i));
    else naveBase_->setY(naveBase_->y() + float(i - 25));
    naveBase_->setRotation(float(naveBase_->rotation() + (50 - i) * kGrado));
    turbinas_->setPosition(naveBase_->x(), naveBase_->y());
    turbinas_->setRotation(naveBase_->rotation());
    ++ichoque;
}

void Nave::onChile() {
    flamas_->stop();
    flamas_->play();
    ponEnReloj(flamas_);
}

void Nave::finFlamas() {
    flamas_->stop();
    quitaDelReloj(flamas_);
}

// Needs an earlier initTrajes, which creates this clip. It is attached only while it burns, unlike
// flamas_, which stays in the display list.
void Nave::onSuperChile() {
    addChild(sflamas_);
    sflamas_->stop();
    sflamas_->play();
    ponEnReloj(sflamas_);
}

void Nave::finSuperFlamas() {
    sflamas_->removeFromParent();
    sflamas_->stop();
    quitaDelReloj(sflamas_);
}

void Nave::onResorte() {
    resorteOff_->removeFromParent();
    quitaDelReloj(resorteOff_);
    resorte_->addChild(resorteOn_);
    resorteOn_->stop();
    resorteOn_->play();
    ponEnReloj(resorteOn_);
}

// The extended spring stays on display when its clip ends; onResorteRebote or reset removes it.
// The rebound clip, in contrast, removes itself in finResorteOff.
void Nave::finResorteOn() { quitaDelReloj(resorteOn_); }

void Nave::onResorteRebote() {
    resorteOn_->removeFromParent();
    quitaDelReloj(resorteOn_);
    resorte_->addChild(resorteOff_);
    resorteOff_->stop();
    resorteOff_->play();
    ponEnReloj(resorteOff_);
}

void Nave::finResorteOff() {
    resorteOff_->removeFromParent();
    quitaDelReloj(resorteOff_);
}

// The centre lies 30 units from the origin towards the vehicle's top. With the origin at (100,
// 300) and no rotation it is (100, 270), giving a corner at (62, 232); turned by 90 degrees it is
// (130, 300). The returned reference is to a member that the next call overwrites, so copy it to
// keep a result.
const engine::Rectangle& Nave::getColitionBounds() {
    const double a = rotacion_ + kPi / 2;
    const double cx = x() - 30 * std::cos(a);
    const double cy = posY_ - 30 * std::sin(a);
    colitionBounds_.x = float(cx - 38);
    colitionBounds_.y = float(cy - 38);
    colitionBounds_.width = 76;
    colitionBounds_.height = 76;
    return colitionBounds_;
}

} // namespace volt
