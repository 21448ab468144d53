/*
 * Adds slime and coloured springs to the vehicle. Its overrides call the base version and then
 * restore what it disturbed, chiefly the drawing order through acomoda. The slime moves through
 * babaBan: onBaba sets 1, onBabaResbala sets 2 and starts two-second tweens, and onQuitaBaba
 * returns it to 0 when they end or on a reset.
 */
#include "voltEscenario/arte/NaveTerror.h"

#include "voltTilin/VoltEscenario.h"

#include <algorithm>

namespace volt {

std::shared_ptr<NaveTerror> NaveTerror::create(double c, std::shared_ptr<const ContextoRonda> ctx) {
    auto n = std::shared_ptr<NaveTerror>(new NaveTerror());
    n->ctx_ = std::move(ctx);
    n->construye(c);
    return n;
}

void NaveTerror::construye(double c) {
    Nave::construye(c);
    resorte_->setPosition(5, 85);
    // Holds the first rebound frame for half a second; this is also the frame onResorte repaints.
    if (resorteOff_->numFrames() > 0) resorteOff_->setFrameDuration(0, 0.5);
    baba_ = engine::Image::create(VoltEscenario::textura("p_babanave"));
    baba_->setPivotY(15);
    baba_->setPosition(44, 92);
    baba_->setVisible(false);
    babaAnim_ = engine::MovieClip::create(VoltEscenario::texturas("p_babacola"), 12);
    babaAnim_->setPivot(48, 6);
    babaAnim_->setPosition(32, 87);
    // Last, because it needs the slime, the spring and the riders' holder to exist.
    acomoda();
}

void NaveTerror::acomoda() {
    // The slime lies between the body and the riders; the spring above the face.
    removeChild(baba_.get());
    // Taking the riders' index puts the slime there and pushes the riders one place up.
    addChildAt(baba_, getChildIndex(personajes_.get()));
    removeChild(resorte_.get());
    // Starts at the riders and rises to the highest costume piece present, so a bare vehicle gets
    // its spring right above the riders.
    int arriba = getChildIndex(personajes_.get());
    for (auto* p : {&naveTraje_, &naveSombrero_, &naveCara_})
        if (*p && (*p)->parent() == this) arriba = std::max(arriba, getChildIndex(p->get()));
    addChildAt(resorte_, arriba + 1);
}

void NaveTerror::initTrajes() {
    // The base puts the costume directly above the riders again, so the order has to be rebuilt
    // after it.
    Nave::initTrajes();
    acomoda();
}

void NaveTerror::reset() {
    Nave::reset();
    resorteBan = 0;
    // Cleared before onQuitaBaba, so a slide cut short by a reset is not reported to the round as
    // finished.
    babaBan = 0;
    onQuitaBaba();
}

void NaveTerror::onResorte() {
    static const char* const kSal[] = {"nave_resorte_sal", "nave_resorter_sal", "nave_resorten_sal"};
    static const char* const kRebota[] = {"nave_resorte_rebota", "nave_resorter_rebota", "nave_resorten_rebota"};
    // Value 1 uses the plain spring and so also undoes an earlier colour. With 0 the frames keep
    // the texture they had.
    if (resorteBan >= 1 && resorteBan <= 3) {
        // A name may be a single texture or a series; for a series the first picture is taken. If
        // neither exists the frame stays unchanged.
        auto primera = [](const char* nombre) {
            auto t = VoltEscenario::textura(nombre);
            if (!t) {
                auto l = VoltEscenario::texturas(nombre);
                if (!l.empty()) t = l.front();
            }
            return t;
        };
        auto sal = primera(kSal[resorteBan - 1]);
        auto rebota = primera(kRebota[resorteBan - 1]);
        if (sal && resorteOn_->numFrames() > 0) resorteOn_->setFrameTexture(0, sal);
        if (rebota && resorteOff_->numFrames() > 0) resorteOff_->setFrameTexture(0, rebota);
    }
    Nave::onResorte();
}

void NaveTerror::onBaba() {
    // An earlier slide may have left the slime flattened to a quarter.
    baba_->setScaleY(1);
    baba_->setVisible(true);
    babaBan = 1;
}

void NaveTerror::onBabaResbala() {
    auto& j = VoltEscenario::juggler();
    babaBan = 2;
    babaAnim_->setScale(1);
    // Index 0 draws the trail behind the whole vehicle.
    addChildAt(babaAnim_, 0);
    if (!j.contains(babaAnim_)) j.add(babaAnim_);
    babaAnim_->play();
    auto* b = baba_.get();
    auto t1 = j.tween(b, 2.0);
    t1->animate([b] { return b->scaleY(); }, [b](float v) { b->setScaleY(v); }, 0.25f);
    auto* a = babaAnim_.get();
    auto t2 = j.tween(a, 2.0);
    t2->animate([a] { return a->scaleX(); }, [a](float v) { a->setScaleX(v); }, 0.5f);
    t2->animate([a] { return a->scaleY(); }, [a](float v) { a->setScaleY(v); }, 0.5f);
    std::weak_ptr<NaveTerror> self = std::static_pointer_cast<NaveTerror>(sharedThis());
    t2->setOnComplete([self] {
        if (auto n = self.lock()) n->onQuitaBaba();
    });
}

void NaveTerror::onQuitaBaba() {
    auto& j = VoltEscenario::juggler();
    // Read before babaBan is cleared, since only a real slide is reported to the round.
    const bool resbalaba = babaBan == 2;
    babaAnim_->removeFromParent();
    baba_->setVisible(false);
    babaBan = 0;
    friccionx = 0.9;
    j.remove(babaAnim_);
    j.removeTweens(baba_.get());
    j.removeTweens(babaAnim_.get());
    // The terror controller offers the slide's length to its longest slide of the game.
    if (resbalaba)
        if (auto* juego = ronda()) juego->finResbalonBaba();
}

void NaveTerror::animacionFin(const std::string& s) {
    // Before the base call, because "normal" sends its event from inside it.
    baba_->setVisible(false);
    Nave::animacionFin(s);
}

} // namespace volt
