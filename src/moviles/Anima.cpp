/*
 * Puts one tween on the round's juggler and lets chained calls add properties to it. Properties
 * named in one chain therefore share duration, curve, delay and completion callback; a property
 * that needs other timing takes a second Anima.
 */
#include "moviles/Anima.h"

#include "voltTilin/VoltEscenario.h"

namespace volt {

Anima::Anima(const engine::DisplayObjectPtr& objeto, double segundos, engine::Transition curva) : o_(objeto.get()) {
    tween_ = VoltEscenario::juggler().tween(o_, segundos, std::move(curva));
    // The tween is keyed by a raw pointer, which keeps nothing alive; the guard covers the
    // object's lifetime.
    tween_->setGuard(objeto);
}

Anima& Anima::x(float v) {
    // The lambdas capture this local copy, not `this`: an Anima is often a temporary, gone while
    // its tween still runs.
    auto* o = o_;
    tween_->animate([o] { return o->x(); }, [o](float f) { o->setX(f); }, v);
    return *this;
}

Anima& Anima::y(float v) {
    auto* o = o_;
    tween_->animate([o] { return o->y(); }, [o](float f) { o->setY(f); }, v);
    return *this;
}

Anima& Anima::escala(float v) { return escalaX(v).escalaY(v); }

Anima& Anima::escalaX(float v) {
    auto* o = o_;
    tween_->animate([o] { return o->scaleX(); }, [o](float f) { o->setScaleX(f); }, v);
    return *this;
}

Anima& Anima::escalaY(float v) {
    auto* o = o_;
    tween_->animate([o] { return o->scaleY(); }, [o](float f) { o->setScaleY(f); }, v);
    return *this;
}

Anima& Anima::grados(float v) {
    auto* o = o_;
    // The target is converted because rotation() is in radians: 90 becomes about 1.5708.
    tween_->animate([o] { return o->rotation(); }, [o](float f) { o->setRotation(f); }, radianes(v));
    return *this;
}

Anima& Anima::alpha(float v) {
    auto* o = o_;
    tween_->animate([o] { return o->alpha(); }, [o](float f) { o->setAlpha(f); }, v);
    return *this;
}

Anima& Anima::skewX(float v) {
    auto* o = o_;
    tween_->animate([o] { return o->skewX(); }, [o](float f) { o->setSkewX(f); }, radianes(v));
    return *this;
}

Anima& Anima::retraso(double segundos) {
    tween_->setDelay(segundos);
    return *this;
}

Anima& Anima::alTerminar(std::function<void()> f) {
    tween_->setOnComplete(std::move(f));
    return *this;
}

Anima& Anima::repite(int veces) {
    tween_->setRepeatCount(veces);
    return *this;
}

} // namespace volt
