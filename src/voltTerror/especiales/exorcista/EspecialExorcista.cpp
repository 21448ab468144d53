/*
 * Shows the bed with its two clips and strikes lightning three times while the vehicle is shaken
 * up and down. arma builds the clips and initFin places them, with the lightning hidden and the
 * white layer transparent at the back. bonus then drives the run: it counts frames, starts the
 * strikes through relampago and, when a strike has played out, flashes the white. frame, avance
 * and rayoVisible carry the run's state between calls, and reset clears them.
 */
#include "voltTerror/especiales/exorcista/EspecialExorcista.h"

#include "VoltMain.h"
#include "moviles/Anima.h"
#include "sonido/SoundManager.h"
#include "util/Random.h"
#include "voltEscenario/arte/Nave.h"
#include "voltTilin/VoltEscenario.h"

#include <cmath>

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_exorcista", {"terror", [] { return EspecialExorcista::create(); }});
}

std::shared_ptr<EspecialExorcista> EspecialExorcista::create() {
    auto e = std::shared_ptr<EspecialExorcista>(new EspecialExorcista());
    e->loadArte();
    return e;
}

EspecialExorcista::EspecialExorcista() : Especial("exorcista", "terror") {}

void EspecialExorcista::arma() {
    desarma();
    cama = engine::Sprite::create();
    zada = clip("cama", 12);
    cama->addChild(zada);
    vod = clip("padre", 25);
    vod->setPosition(12, -27);
    cama->addChild(vod);
    // Measured with both clips attached, so it includes the part of vod that rises above the bed.
    altoCama = cama->height();
    rayo = clip("rayo", 25);
}

void EspecialExorcista::desarma() {
    reset();
    cama.reset();
    zada.reset();
    vod.reset();
    rayo.reset();
}

void EspecialExorcista::initFin() {
    cuenta("iexorcista");
    auto* r = ronda();
    const float W = float(VoltMain::screenWidth), C = r ? float(r->centroy) : 0;

    arrancaAlReloj(zada);
    arrancaAlReloj(vod);
    cama->setPosition(W / 4, C - altoCama / 2);

    // The lightning waits unseen on its first frame, upright and unmirrored.
    rayo->setScaleX(1);
    // The last strike of an earlier run leaves the clip turned and reset does not undo it, so it
    // is straightened before its width is read.
    rayo->setRotation(0);
    rayo->stop();
    rayo->setPosition(W - rayo->width(), 75);
    rayo->setVisible(false);
    alReloj(rayo);
    rayoVisible = false;

    if (bg) bg->removeFromParent();
    if (auto* c = capa()) {
        c->addChild(rayo);
        c->addChild(cama);
        // The white flashes behind everything: the sky lights up, not the scene.
        if (bgaux) {
            bgaux->setAlpha(0);
            c->addChildAt(bgaux, 0);
        }
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) {
        sm->loopEspecial();
        sm->playEspecialAux(1);
    }
}

// Replays the lightning from its first frame wherever the caller has put it. rayoVisible tells
// bonus to watch for the end of the strike.
void EspecialExorcista::relampago() {
    if (!rayo) return;
    rayo->setVisible(true);
    rayo->setCurrentFrame(0);
    rayo->play();
    rayoVisible = true;
    if (auto* sm = SoundManager::SM.get()) sm->playEspecialAux(2);
}

std::optional<BonusResult> EspecialExorcista::bonus(double, double, Nave& nave) {
    auto* r = ronda();
    // A random value of 0.9 gives 135 - 75 = 60, which the next check turns into -60 when the
    // vehicle is below centroy.
    double dy = std::ceil(Random::random() * 150) - 75;
    // Low on the screen the vehicle never sinks further.
    if (r && nave.posY() > r->centroy && dy > 0) dy = -dy;
    avance += kPaso;
    frame += 1;
    const float W = float(VoltMain::screenWidth);
    if (rayo) {
        if (frame == 25) {
            relampago();
        } else if (frame == 55) {
            rayo->setScaleX(-1);
            // Mirrored, the clip extends to the left of its x, so x is set to its width to bring
            // it against the left edge.
            rayo->setX(rayo->width());
            relampago();
        } else if (frame == 100) {
            rayo->setScaleX(1);
            rayo->setRotation(radianes(-56));
            // Placed after the turn, so the width read is the turned one.
            rayo->setPosition((W - rayo->width()) / 2, 200);
            relampago();
        } else if (rayoVisible && rayo->currentFrame() == rayo->numFrames() - 1) {
            rayo->setVisible(false);
            rayoVisible = false;
            if (bgaux) {
                // A fade still running from the previous strike would fight the new flash, which
                // starts at full white and fades over 0.7 s.
                VoltEscenario::juggler().removeTweens(bgaux.get());
                bgaux->setAlpha(1);
                Anima(bgaux, 0.7).alpha(0);
            }
        }
    }
    // The closing result is random instead of the fixed step: a value of 0.5 in both draws gives
    // 35 and 0.
    if (avance >= kLimite)
        return BonusResult{std::floor(Random::random() * 70), std::floor(Random::random() * 100 - 50), true};
    return BonusResult{kPaso, dy, false};
}

void EspecialExorcista::outroEspecial() {
    // The flash of a last lightning must not hold the fade back.
    if (bgaux) VoltEscenario::juggler().removeTweens(bgaux.get());
    Especial::outroEspecial();
    if (cama) Anima(cama, 0.5, engine::Transitions::easeOut).x(float(VoltMain::screenWidth) / 2);
}

void EspecialExorcista::reset() {
    auto& j = VoltEscenario::juggler();
    if (bgaux) j.removeTweens(bgaux.get());
    if (cama) {
        j.removeTweens(cama.get());
        cama->removeFromParent();
    }
    // The clips stay built, so initFin can put them back on the clock; desarma is what releases
    // them.
    delReloj(zada);
    delReloj(vod);
    delReloj(rayo);
    if (rayo) rayo->removeFromParent();
    bg.reset();
    rayoVisible = false;
    avance = 0;
    frame = 0;
}

} // namespace volt
