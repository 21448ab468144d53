/*
 * Builds the board's image and two text fields, then animates its visit at the end of a round.
 * finRound attaches it to the given container and queues the drop and the exit together; the
 * exit's completion calls the stored callback. reset removes the tweens, parks the board and
 * detaches it.
 */
#include "voltEscenario/arte/TablaRound.h"

#include "VoltMain.h"
#include "engine/animation/Transitions.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

std::shared_ptr<TablaRound> TablaRound::create(double centroy) {
    auto t = std::shared_ptr<TablaRound>(new TablaRound(centroy));
    t->construye();
    return t;
}

void TablaRound::construye() {
    fondo_ = engine::Image::create(VoltEscenario::textura("tabla_round"));
    addChild(fondo_);
    score_ = engine::TextField::create(250, 70, "", "BestFontEvar70", 60);
    score_->setPosition(15, 30);
    addChild(score_);
    mensaje_ = engine::TextField::create(250, 70, "", "BestFontEvar", 30);
    mensaje_->reserveText(256);
    mensaje_->setAutoScale(true);
    mensaje_->setPosition(15, 105);
    addChild(mensaje_);
    setPivot(140, 105);
    setX(float(VoltMain::screenWidth) / 2);
    setY(kArriba);
}

void TablaRound::reset() {
    VoltEscenario::juggler().removeTweens(this);
    setY(kArriba);
    removeFromParent();
}

void TablaRound::finRound(engine::DisplayObjectContainer& padre) {
    auto& j = VoltEscenario::juggler();
    // Tweens left from an earlier call would pull y against the new pair.
    j.removeTweens(this);
    padre.addChild(sharedThis());
    std::weak_ptr<void> guarda = weak_from_this();
    auto getY = [this] { return y(); };
    auto putY = [this](float v) { setY(v); };
    // Both tweens are queued now: down from 0 to 1 s, at rest until kEspera (2 s), up until 3 s.
    j.tween(this, kBajada, engine::Transitions::easeOutBack)->animate(getY, putY, float(centroy_)).setGuard(guarda);
    // The guard keeps the callback from running once the board is gone, so it can hold `this`
    // (a plain pointer is stored without allocating).
    j.tween(this, kSubida, engine::Transitions::easeInBack)
        ->animate(getY, putY, kArriba)
        .setDelay(kEspera)
        .setGuard(guarda)
        .setOnComplete([this] {
            // Calling an empty std::function throws, so the callback is optional.
            if (alTerminar_) alTerminar_();
        });
}

} // namespace volt
