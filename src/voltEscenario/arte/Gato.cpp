/*
 * Builds a fixed set of bars once, then reuses them for lifting, bursting and starting again.
 * While lifting, anima works on the pair at actuali_, and actuala_ holds the height of the stages
 * already finished below it. explota gives every bar a velocity and hooks a per-frame handler,
 * which drops bars from explosionAr_ as they settle and dispatches the completion event when none
 * is left. reset can cut a burst short, in which case that event is not sent.
 */
#include "voltEscenario/arte/Gato.h"

#include "events/AnimationCompleteEvent.h"
#include "util/Random.h"
#include "voltTilin/VoltEscenario.h"

#include <cmath>

namespace volt {

std::shared_ptr<Gato> Gato::create(double maxHeight) {
    auto g = std::shared_ptr<Gato>(new Gato());
    g->construye(maxHeight);
    return g;
}

void Gato::construye(double maxHeight) {
    tipo = "deco";
    setScaleX(0.75f);
    auto tex = VoltEscenario::textura("gato");
    // A maxHeight of 150 gives 7 + 1 = 8 pairs, so 16 bars; zero or less still gives one pair.
    const int pares = int(std::floor(std::max(0.0, maxHeight) / constAltura)) + 1;
    gatoBarras_.reserve(std::size_t(pares) * 2);
    for (int i = 0; i < pares * 2; ++i) gatoBarras_.push_back(GatoBarra::create(tex));
    explosionAr_.reserve(gatoBarras_.size());
    // The bars are shown pair by pair as the cat climbs.
    reserveChildren(gatoBarras_.size());
    reset();
}

void Gato::muestraPar(int i) {
    for (int k = i; k < i + 2 && k < int(gatoBarras_.size()); ++k) addChild(gatoBarras_[std::size_t(k)]);
}

void Gato::reset() {
    if (frameId_) removeEventListener(engine::Event::ENTER_FRAME, frameId_);
    frameId_ = 0;
    explosionAr_.clear();
    removeChildren();
    for (auto& b : gatoBarras_) {
        b->setRotation(0);
        b->setPosition(0, 0);
        b->dx = b->dy = 0;
        b->friccionx = 0.99;
    }
    actuali_ = 0;
    actuala_ = 0;
    muestraPar(0);
}

void Gato::anima(double altura) {
    if (gatoBarras_.size() < 2) return;
    double resto = altura - actuala_;
    // At most one stage is finished per call, and only if another pair exists. With altura 45 from
    // rest, the first call leaves resto at 25 and the second leaves 5.
    if (resto >= constAltura && actuali_ + 3 < int(gatoBarras_.size())) {
        auto& a = gatoBarras_[std::size_t(actuali_)];
        auto& b = gatoBarras_[std::size_t(actuali_ + 1)];
        a->setRotation(-0.26f);
        b->setRotation(0.26f);
        a->setY(float(-actuala_ - 10));
        b->setY(float(-actuala_ - 10));
        actuala_ += constAltura;
        actuali_ += 2;
        muestraPar(actuali_);
        resto -= constAltura;
    }
    auto& a = gatoBarras_[std::size_t(actuali_)];
    auto& b = gatoBarras_[std::size_t(actuali_ + 1)];
    // Turn the bar until it covers what is left; a quarter turn is as high as a bar gets.
    double r = a->rotation();
    // r only decreases, so a lower altura does not fold the bars back.
    while (a->alturaRotada() < resto && r > -1.5707963267948966) {
        r -= 0.01;
        a->setRotation(float(r));
    }
    b->setRotation(float(-r));
    const double h = a->alturaRotada();
    // Bars are placed by their middle: with 40 finished and h at 12, y is -46.
    a->setY(float(-(actuala_ + h / 2)));
    b->setY(float(-(actuala_ + h / 2)));
}

void Gato::explota() {
    explosionAr_.clear();
    for (auto& b : gatoBarras_) {
        b->dx = std::ceil(Random::random() * 20) - 10;
        b->dy = std::ceil(Random::random() * 20) - 30;
        b->friccionx = 0.99;
        // Plain pointers suffice because gatoBarras_ keeps owning the bars.
        explosionAr_.push_back(b.get());
    }
    // A second burst while one runs resets the speeds without adding another listener.
    if (!frameId_)
        frameId_ = addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { onFrameExplosion(); });
}

void Gato::onFrameExplosion() {
    if (VoltEscenario::banpausa) return;
    for (std::size_t i = 0; i < explosionAr_.size();) {
        GatoBarra& b = *explosionAr_[i];
        double rot = b.rotation();
        if (b.dx > 0) rot += 0.01;
        else if (b.dx < 0) rot -= 0.01;
        else rot = 0;
        if (b.dx != 0) {
            b.dx *= b.friccionx;
            if (std::abs(b.dx) < 1) b.dx = 0;
        }
        double y = b.y();
        if (b.dy != 0 || y != 0) {
            b.dy += 1;
            b.dy *= 0.99;
            if (y > 0) {
                // Below the resting line: back on it, bouncing up at a quarter of the speed.
                y = 0;
                b.dy = -b.dy * 0.25;
                rot = -rot / 2;
                // Landing with dy 6 gives 7 * 0.99 = 6.93, then a rebound of about 1.73, so the
                // bar stops bouncing and slides under stronger friction.
                if (std::abs(b.dy) < 2) {
                    b.dy = 0;
                    b.friccionx = 0.9;
                    rot = 0;
                } else {
                    b.dx *= 0.8;
                }
                b.setY(0);
            }
        }
        b.setRotation(float(rot));
        if (b.dx == 0 && b.dy == 0 && b.y() == 0) {
            b.setRotation(0);
            explosionAr_.erase(explosionAr_.begin() + std::ptrdiff_t(i));
            // The erase moved the next bar into slot i, so i must not advance.
            continue;
        }
        b.setX(float(b.x() + b.dx));
        b.setY(float(b.y() + b.dy));
        ++i;
    }
    if (explosionAr_.empty()) {
        removeEventListener(engine::Event::ENTER_FRAME, frameId_);
        // Cleared before dispatching, so a handler that calls explota keeps its new listener id.
        frameId_ = 0;
        AnimationCompleteEvent e;
        dispatchEvent(e);
    }
}

} // namespace volt
