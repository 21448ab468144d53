/*
 * Drives a car across the screen with nested sprites: `carro` takes the tweens for place, tilt and
 * size, and `carroaux` inside it takes the judder, so neither disturbs the other. `initFin` lays
 * out the whole route at once as delayed tweens, while `bonus` works by frames, counting calls for
 * the sounds and distance for the end.
 */
#include "voltClasico/especiales/lucha/EspecialLucha.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
// Static initialisation registers the factory; the bool only gives it a place to run.
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_lucha", {"clasico", [] { return EspecialLucha::create(); }});
}

std::shared_ptr<EspecialLucha> EspecialLucha::create() {
    auto e = std::shared_ptr<EspecialLucha>(new EspecialLucha());
    e->loadArte();
    return e;
}

EspecialLucha::EspecialLucha() : Especial("lucha", "clasico") {}

void EspecialLucha::arma() {
    desarma();
    // The wheels are added last so that they are drawn over the body.
    carroaux = engine::Sprite::create();
    cuerpo = imagen("carro");
    carroaux->addChild(cuerpo);
    gusp = clip("cabeza_vod");
    carroaux->addChild(gusp);
    llanta1 = clip("llanta");
    carroaux->addChild(llanta1);
    llanta2 = clip("llanta");
    carroaux->addChild(llanta2);
    carro = engine::Sprite::create();
    carro->addChild(carroaux);
}

void EspecialLucha::desarma() {
    // First, while `carro` still exists to be stopped and detached.
    reset();
    carro.reset();
    carroaux.reset();
    cuerpo.reset();
    gusp.reset();
    llanta1.reset();
    llanta2.reset();
}

void EspecialLucha::initFin() {
    using engine::Transitions;
    cuenta("ilucha");
    repon(*cuerpo);
    repon(*gusp);
    gusp->setPosition(123, -3);
    repon(*llanta1);
    llanta1->setPosition(246, 76);
    repon(*llanta2);
    llanta2->setScale(0.85f);
    llanta2->setPosition(27, 77);
    // It judders about its bottom edge.
    repon(*carroaux);
    // Pivot and y are equal, so the car does not shift. At a vertical scale of 0.99 the bottom
    // stays at 138 and the top moves from 0 to 1.38.
    carroaux->setPivotY(138);
    carroaux->setY(138);
    alReloj(gusp);
    alReloj(llanta1);
    alReloj(llanta2);

    quitaPortada();
    repon(*carro);
    carro->setPivot(70, 114);
    carro->setPosition(-150, float(VoltMain::screenHeight - 30));
    carro->setRotation(radianes(-25));
    if (auto* c = capa()) c->addChild(carro);

    // The car's timeline, 6.4 s, in seconds from now.
    const float sy = y();
    // Each x tween starts as the one before it ends: 0, 1, 2.4, 3, 4, 4.6 and 6 s. Changing a
    // duration means moving the later delays too, or two tweens would pull at x together. Smaller
    // and higher at 2.4 s, then larger and lower at 4 s, the car seems to draw away and come near.
    Anima(carro, 1, Transitions::easeOut).x(330);
    Anima(carro, 1, Transitions::easeOutBounce).grados(0).retraso(1);
    Anima(carro, 1.4, Transitions::easeInOut).x(170).retraso(1);
    Anima(carro, 0.6, Transitions::easeIn).escala(0.85f).retraso(2.4);
    Anima(carro, 0.6, Transitions::easeOut).y(sy - 40).retraso(2.4);
    Anima(carro, 0.6, Transitions::easeOutBack).x(335).retraso(2.4);
    Anima(carro, 1).x(310).retraso(3);
    Anima(carro, 0.6, Transitions::easeOut).escala(1.25f).y(sy + 90).retraso(4);
    Anima(carro, 0.6, Transitions::easeInBack).x(425).retraso(4);
    Anima(carro, 1.4).x(265).retraso(4.6);
    Anima(carro, 0.2).grados(-34).retraso(6);
    Anima(carro, 0.4).x(880).retraso(6);

    if (auto* r = ronda()) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

std::optional<BonusResult> EspecialLucha::bonus(double dx, double, Nave&) {
    ++iaux;
    if (iaux == 1 || iaux == 60 || iaux == 100 || iaux == 150) {
        if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(1);
    }
    // Alternates between the two heights on successive frames.
    if (carroaux) carroaux->setScaleY(carroaux->scaleY() == 1 ? 0.99f : 1);
    // Added before the test, unlike a count of finished steps: if `dx` is 56 each time, the 160th
    // call reaches 8960 and ends the piece.
    avance += dx;
    if (avance >= kLimite) return BonusResult{45, -45, true};
    return BonusResult{kPaso, 0, false};
}

// Only `carro` is tweened, and detaching it takes the whole car along; the three clips still have
// to leave the clock one by one.
void EspecialLucha::reset() {
    delReloj(gusp);
    delReloj(llanta1);
    delReloj(llanta2);
    if (carro) {
        VoltEscenario::juggler().removeTweens(carro.get());
        carro->removeFromParent();
    }
    bg.reset();
    avance = 0;
    iaux = 0;
}

} // namespace volt
