/*
 * Creates the whole burst in the constructor, then moves it one step per frame event until no star
 * is left. The listener id doubles as the running flag: termina zeroes it, and paso returns at
 * once from then on.
 */
#include "voltTilin/arte/EmisorParticulas.h"

#include "engine/events/Event.h"
#include "util/Random.h"
#include "voltTilin/arte/Particula.h"

#include <algorithm>
#include <cmath>

namespace volt {

std::shared_ptr<EmisorParticulas> EmisorParticulas::create(std::shared_ptr<engine::Texture> textura, int numpart,
                                                           double fuerzax, double fuerzay, std::uint32_t color) {
    return std::make_shared<EmisorParticulas>(textura, numpart, fuerzax, fuerzay, color);
}

EmisorParticulas::EmisorParticulas(const std::shared_ptr<engine::Texture>& textura, int numpart, double fuerzax,
                                   double fuerzay, std::uint32_t color) {
    setTouchable(false);
    for (int i = 0; i < numpart; ++i) {
        auto p = Particula::create(textura);
        // With both forces at 10, dx falls between -5 and 5 and dy between -15 and -5, so the
        // stars start upward.
        p->dx = Random::random() * fuerzax - fuerzax / 2;
        p->dy = Random::random() * fuerzay - 1.5 * fuerzay;
        p->setRotation(float(Random::random() * 6.3));
        p->setColor(color);
        p->setScale(float(std::max(Random::random(), 0.3)));
        addChild(p);
    }
    listener_ = addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { paso(); });
}

EmisorParticulas::~EmisorParticulas() = default;

void EmisorParticulas::paso() {
    if (!listener_) return;
    auto vivo = sharedThis(); // taking itself off its parent may drop the last owner
    // The index advances only past a star that stays, because a removal moves the next star into
    // the same position.
    for (int i = 0; i < numChildren();) {
        auto* p = static_cast<Particula*>(getChildAt(i));
        p->dx *= 0.99;
        if (std::fabs(p->dx) < 1) p->dx = 0;
        // Gravity and drag together limit the fall to 49.5 points per frame, where (49.5 + 0.5) x
        // 0.99 gives 49.5 again.
        p->dy = (p->dy + 0.5) * 0.99;
        if (p->y() > kCaida) {
            removeChildAt(i);
            continue;
        }
        p->mueve();
        ++i;
    }
    if (numChildren() == 0) termina();
}

void EmisorParticulas::termina() {
    removeEventListener(engine::Event::ENTER_FRAME, listener_);
    listener_ = 0;
    removeFromParent();
}

} // namespace volt
