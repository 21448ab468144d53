/*
 * Plays a slow walk that turns into a fast climb once a car catches the riders. Tweens move the
 * car and riders, and bonus compares their positions on each call; the first contact runs impacto,
 * which sets banvel and works out vel, and later calls use that speed until the distance is
 * covered. The length of the slow part therefore depends on the tweens, while the fast part takes
 * a fixed number of frames. arma prepares everything, the debris included, and must run before
 * initFin; reset clears the impact state.
 */
#include "voltTerror/especiales/zombi/EspecialZombies.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "util/Random.h"
#include "voltTilin/VoltEscenario.h"

#include <cmath>
#include <string>

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_zombi", {"terror", [] { return EspecialZombies::create(); }});

constexpr std::uint32_t kRojo = 0xD01010;

// Rounds up to a whole number: a draw of 0.25 with n 360 gives 90.
float techo(double n) { return float(std::ceil(Random::random() * n)); }
} // namespace

std::shared_ptr<EspecialZombies> EspecialZombies::create() {
    auto e = std::shared_ptr<EspecialZombies>(new EspecialZombies());
    e->loadArte();
    return e;
}

EspecialZombies::EspecialZombies() : Especial("zombi", "terror") {}

void EspecialZombies::arma() {
    desarma();
    zada = clip("zada", 25);
    zada->setPivotY(zada->height());
    vod = clip("vod", 25);
    vod->setPivotY(vod->height());
    carro = imagen("carro");
    // Pivoting on the bottom right corner makes the car's x its front edge, which bonus compares
    // with zada.
    carro->setPivot(carro->width(), carro->height());
    // The pieces and the red flash wait off the layer, so the impact builds nothing.
    pedazosHolder = engine::Sprite::create();
    for (int i = 1; i <= kPedazos; ++i) {
        auto p = imagen("pedazo" + std::to_string(i));
        // A centred pivot lets each piece spin about its own middle.
        p->setPivot(p->width() / 2, p->height() / 2);
        pedazosHolder->addChild(p);
    }
    bquad = engine::Quad::create(float(VoltMain::screenWidth), float(VoltMain::screenHeight), kRojo);
}

void EspecialZombies::desarma() {
    reset();
    zada.reset();
    vod.reset();
    carro.reset();
    pedazosHolder.reset();
    bquad.reset();
}

void EspecialZombies::initFin() {
    quitaPortada();
    auto* r = ronda();
    const float W = float(VoltMain::screenWidth), G = r ? float(r->limitepiso) : 0;

    // The two stand on the ground line, the car waits just off the left edge.
    zada->setPosition(100, G - 10);
    vod->setPosition(200, G + 10);
    arrancaAlReloj(zada);
    arrancaAlReloj(vod);
    carro->setPosition(0, G + 20);
    for (const auto& p : pedazosHolder->children()) {
        p->setPosition(0, 0);
        p->setRotation(0);
        // impacto shows the pieces and reset does not hide them, so each run hides them again
        // here.
        p->setVisible(false);
    }
    bquad->setSize(W, float(VoltMain::screenHeight));
    bquad->setAlpha(1);
    if (auto* c = capa()) {
        c->addChild(pedazosHolder);
        c->addChild(zada);
        c->addChild(vod);
        c->addChild(carro);
    }

    Anima(zada, 4).x(430);
    Anima(vod, 4).x(450);
    // The target is the front edge, so the car's width is added to carry its tail off too: with W
    // 480 and a car 200 wide it stops at 680. The sound hangs on the tween's start and so waits
    // out the 3.5 second delay.
    Anima(carro, 1).x(W + carro->width()).retraso(3.5).tween()->setOnStart([] {
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    });

    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

std::optional<BonusResult> EspecialZombies::bonus(double, double, Nave&) {
    double dx = kPasoLento, dy = 0;
    if (banvel) {
        dx = vel;
        dy = kSubida;
    } else if (carro && zada && carro->x() + 50 >= zada->x()) {
        impacto();
    }
    avance += dx;
    if (avance >= kLimite) return BonusResult{kPasoFinal, dy, true};
    return BonusResult{dx, dy, false};
}

void EspecialZombies::impacto() {
    // Set first and kept until reset; the car stays past zada from now on, and without this flag
    // the impact would repeat on each call.
    banvel = true;
    if (zada) zada->removeFromParent();
    if (vod) vod->removeFromParent();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    for (const auto& p : pedazosHolder->children()) {
        p->setPosition(carro->x() + float(Random::random() * 50), carro->y() - 100 + float(Random::random() * 100));
        // setRotation takes radians, hence the conversion, while the tween's grados below takes
        // degrees.
        p->setRotation(radianes(techo(360)));
        p->setVisible(true);
        const float x = techo(W), y = techo(H);
        Anima(p, 3.5, engine::Transitions::easeOut).x(x).y(y).grados(techo(360));
    }
    // What is left of the distance is covered in kVuelo frames; this frame still steps kPasoLento.
    vel = (kLimite - avance) / kVuelo;

    bquad->setAlpha(1);
    if (auto* c = capa()) c->addChild(bquad);
    Anima(bquad, 0.5).alpha(0);

    if (auto* sm = SoundManager::SM.get()) {
        sm->playEspecialAux(2);
        // The scream closes the special now; the common fade finds nothing left to play.
        sm->outroEspecial();
    }
    if (auto* r = ronda()) r->golpeEscenario();
}

void EspecialZombies::reset() {
    auto& j = VoltEscenario::juggler();
    for (auto* o : {static_cast<engine::DisplayObject*>(zada.get()), static_cast<engine::DisplayObject*>(vod.get()),
                    static_cast<engine::DisplayObject*>(carro.get()), static_cast<engine::DisplayObject*>(bquad.get())})
        if (o) {
            j.removeTweens(o);
            o->removeFromParent();
        }
    if (pedazosHolder) {
        // Each piece has its own tween, so clearing the holder alone would leave them running.
        for (const auto& p : pedazosHolder->children()) j.removeTweens(p.get());
        pedazosHolder->removeFromParent();
    }
    delReloj(zada);
    delReloj(vod);
    bg.reset();
    // banvel and vel go back together: with the flag still set and vel at 0, bonus would add
    // nothing and never reach the limit.
    banvel = false;
    avance = 0;
    vel = 0;
}

} // namespace volt
