/*
 * Plays a scripted chase on two clocks. `arma` builds the pieces once; `initFin` poses them, puts
 * them on the layer and schedules a timeline in seconds, whose steps swap and move the figures.
 * `bonus` runs once a frame and only reads what those steps leave behind: `bpausa` makes it report
 * no movement and holds the dust, `bsalir` makes it report the end. `reset` cancels whatever is
 * pending and clears both flags, so the same pieces can run again.
 */
#include "voltClasico/especiales/corre/EspecialCorre.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltClasico/especiales/auxiliares/PolvoParticle.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/displayUtil/Boton.h"

#include <string>

namespace volt {

namespace {
// The initialiser registers the factory under "e_corre" as a side effect; the bool itself is not
// read, hence `maybe_unused`.
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_corre", {"clasico", [] { return EspecialCorre::create(); }});
}

std::shared_ptr<EspecialCorre> EspecialCorre::create() {
    // Plain `new`, because `make_shared` could not reach the protected constructor.
    auto e = std::shared_ptr<EspecialCorre>(new EspecialCorre());
    e->loadArte();
    return e;
}

EspecialCorre::EspecialCorre() : Especial("corre", "clasico") {}

void EspecialCorre::aux(int i) {
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(i);
}

void EspecialCorre::loop() {
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

void EspecialCorre::initEspecial() {
    Especial::initEspecial();
    // The bullet has played at the touch; the beep follows.
    VoltEscenario::juggler().delayCall([] { aux(2); }, 0.5, this);
}

// Needs `texPolvo` loaded. The picture given here is provisional: `levanta` chooses one for each
// puff at every run.
engine::SpritePtr EspecialCorre::polvo(std::vector<std::shared_ptr<PolvoParticle>>& lista) const {
    return grupo(kPolvos, lista, [this](std::size_t) { return PolvoParticle::create(texPolvo[1]); });
}

// Each puff takes one of the three pictures at random, then its speeds.
void EspecialCorre::levanta(engine::Sprite& g, const std::vector<std::shared_ptr<PolvoParticle>>& lista) const {
    repon(g);
    for (const auto& p : lista) {
        const int k = Particula::techo(3);
        // The last argument starts each puff at a random phase, so that they do not swell and fade
        // in unison.
        p->init(texPolvo[std::size_t(k)], 5, 2, 2, 1, 5, 2, 15, true);
    }
}

void EspecialCorre::arma() {
    desarma();
    // Pictures come first, since the calls to `polvo` below build their puffs from them.
    for (std::size_t k = 0; k < texPolvo.size(); ++k) texPolvo[k] = tex("polvo" + std::to_string(k));
    zada = clip("zada_corre");
    kikes = clip("zada_salta");
    vod = clip("vod_corre");
    guss = imagen("vod_brinca");
    polvoHolder = polvo(polvos);
    polvoHolder2 = polvo(polvos2);
    texto = engine::TextField::create(float(VoltMain::screenWidth), 70, "", "BestFontEvar70", 70, Boton::kCrema);
    texto->setTouchable(false);
    // Each caption laid out once, so that showing one later finds its font and its room made.
    for (const char* frase : kFrases) {
        texto->setText(frase);
        (void)texto->textBounds();
    }
    texto->setText("");
}

void EspecialCorre::desarma() {
    // Must come before the pointers are dropped: it needs the pieces to find their tweens and take
    // them off the layer.
    reset();
    zada.reset();
    kikes.reset();
    vod.reset();
    guss.reset();
    polvoHolder.reset();
    polvoHolder2.reset();
    polvos.clear();
    polvos2.clear();
    texto.reset();
    texPolvo = {};
}

void EspecialCorre::initFin() {
    using engine::Transitions;
    quitaPortada();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    repon(*zada);
    zada->setPosition(0, H - zada->height() - 60);
    repon(*kikes);
    kikes->setLoop(false);
    kikes->stop();
    kikes->setVisible(false);
    repon(*vod);
    vod->setPosition(300, H - vod->height() - 60);
    vod->setVisible(false);
    repon(*guss);
    guss->setVisible(false);
    alReloj(zada);
    alReloj(kikes);
    alReloj(vod);

    levanta(*polvoHolder, polvos);
    // Both runners stand on the same ground line, so the dust height does not depend on the clip:
    // y is H - height - 60, and adding height - 10 gives H - 70.
    polvoHolder->setPosition(zada->x() + 8, zada->y() + zada->height() - 10);
    levanta(*polvoHolder2, polvos2);
    polvoHolder2->setPosition(vod->x() + 8, vod->y() + vod->height() - 10);
    polvoHolder2->setVisible(false);

    repon(*texto);
    texto->setText("");
    texto->setY(H - 80);
    texto->setVisible(false);

    // The order of adding is the drawing order: each runner covers its own dust, Zada passes in
    // front of Vod, and the caption lies over everything.
    if (auto* c = capa()) {
        c->addChild(polvoHolder2);
        c->addChild(vod);
        c->addChild(guss);
        c->addChild(polvoHolder);
        c->addChild(zada);
        c->addChild(kikes);
        c->addChild(texto);
    }
    if (auto* r = ronda()) r->comienzaEspecial();
    loop();

    // The timeline, in seconds from now; each step begins as the one before it ends.
    Anima(zada, 1.2, Transitions::easeOut).x(W / 2);
    en(1.2, [this] { salta(); });
    en(1.7, [this] { letrero(kFrases[0]); });
    // The first caption has shown for 1.5 s. Zada takes over again from where the jump left her
    // and runs off to the right while Vod comes in; `loop` restarts the sound that `letrero`
    // stopped.
    en(3.2, [this, W] {
        texto->setVisible(false);
        bpausa = false;
        kikes->setVisible(false);
        zada->setX(kikes->x());
        zada->setVisible(true);
        Anima(zada, 0.5).x(W + 100);
        vod->setX(-100);
        vod->setVisible(true);
        polvoHolder2->setVisible(true);
        Anima(vod, 1).x(W / 2);
        aux(1);
        loop();
    });
    en(4.2, [this] {
        aux(1);
        letrero(kFrases[1]);
        // Off the clock, Vod's running animation freezes under the caption; the step at 5.7 s puts
        // it back.
        delReloj(vod);
    });
    en(5.7, [this] {
        texto->setVisible(false);
        bpausa = false;
        alReloj(vod);
        loop();
        Anima(vod, 0.5).x(vod->x() - 100);
    });
    // Targets are worked out from Vod's place at this moment. He reached W / 2 and has dropped
    // back 100, so he now goes to W / 2 - 200 and Zada to W / 2 - 300, which leaves her 100 behind
    // him.
    en(6.2, [this] {
        zada->setX(-100);
        Anima(zada, 1, engine::Transitions::easeOut).x(vod->x() - 200);
        Anima(vod, 1).x(vod->x() - 100);
        aux(1);
    });
    en(7.2, [this] { salta(); });
    en(7.7, [this] {
        // The next `bonus` call reports the end, while the leap started below still has 0.75 s to
        // run.
        bsalir = true;
        vod->setVisible(false);
        guss->setPosition(vod->x(), vod->y());
        guss->setVisible(true);
        polvoHolder2->setVisible(false);
        Anima(guss, 0.75, engine::Transitions::easeOutBack).y(guss->y() - 100);
        Anima(guss, 0.75).x(guss->x() + 50);
    });
}

// Zada's jump: the jumping animation takes the running one's place and plays from its first frame.
void EspecialCorre::salta() {
    // The position is copied before the tween is made, because its target is taken from the new y.
    // The rewind matters on the second jump: the clip does not loop and has already played once.
    zada->setVisible(false);
    kikes->setPosition(zada->x(), zada->y());
    kikes->setVisible(true);
    kikes->setCurrentFrame(0);
    kikes->play();
    Anima(kikes, 0.5, engine::Transitions::easeOutBack).y(kikes->y() - 20);
    polvoHolder->setVisible(false);
    aux(2);
}

// Opens a pause that it does not close: a later step has to hide the text, clear `bpausa` and call
// `loop` again, as those at 3.2 s and 5.7 s do.
void EspecialCorre::letrero(const char* frase) {
    if (auto* sm = SoundManager::SM.get()) sm->stopLoopEspecial();
    texto->setText(frase);
    texto->setVisible(true);
    bpausa = true;
}

std::optional<BonusResult> EspecialCorre::bonus(double dx, double, Nave&) {
    double paso = 0;
    // Puffs advance only while the world moves, so a caption freezes the dust in mid-air along
    // with the runners.
    if (!bpausa) {
        paso = kPaso;
        for (auto& p : polvos) p->advance();
        for (auto& p : polvos2) p->advance();
    }
    avance += dx;
    // The runners are moved by tweens, so their dust has to be brought along each frame.
    if (zada && polvoHolder) polvoHolder->setX(zada->x());
    if (vod && polvoHolder2) polvoHolder2->setX(vod->x());
    if (bsalir) return BonusResult{45, -45, true};
    return BonusResult{paso, 0, false};
}

void EspecialCorre::outroEspecial() {
    aux(1);
    Especial::outroEspecial();
}

// Also reached from `arma` through `desarma` before anything is built, so the pieces may be null
// here. Only the four figures listed are ever tweened; the dust holders and the caption need no
// such cleaning.
void EspecialCorre::reset() {
    auto& j = VoltEscenario::juggler();
    j.removeDelayedCalls(this);
    delReloj(zada);
    delReloj(kikes);
    delReloj(vod);
    for (const engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(zada.get()),
                                           static_cast<engine::DisplayObject*>(kikes.get()),
                                           static_cast<engine::DisplayObject*>(vod.get()),
                                           static_cast<engine::DisplayObject*>(guss.get())}) {
        if (o) j.removeTweens(o);
    }
    despega(polvoHolder2, vod, guss, polvoHolder, zada, kikes, texto);
    bg.reset();
    avance = 0;
    bpausa = false;
    bsalir = false;
}

} // namespace volt
