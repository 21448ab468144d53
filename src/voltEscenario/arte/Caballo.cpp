/*
 * Animates the horse's kick as two chained tweens on the shared juggler, with the strike reported
 * between them. tween_ refers to whichever swing was started last, so reset() or a new patada()
 * can cancel the kick at either stage.
 */
#include "voltEscenario/arte/Caballo.h"

#include "events/AnimationCompleteEvent.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
// Degrees to radians, the unit the rotation is set in.
constexpr float kGrado = float(3.141592653589793 / 180);
}

std::shared_ptr<Caballo> Caballo::create() {
    auto c = std::shared_ptr<Caballo>(new Caballo());
    c->construye();
    return c;
}

void Caballo::construye() {
    tipo = "deco";
    patas_ = engine::Image::create(VoltEscenario::textura("caballo"));
    patas_->setPivot(53, 37);
    patas_->setPosition(-83, -33);
    addChild(patas_);
}

void Caballo::reset() {
    if (tween_) VoltEscenario::juggler().remove(tween_);
    tween_.reset();
    patas_->setRotation(0);
}

void Caballo::patada() {
    auto& j = VoltEscenario::juggler();
    // A repeated kick replaces the running one and starts from the legs' current angle.
    if (tween_) j.remove(tween_);
    auto* patas = patas_.get();
    // Weak, because the horse owns the tween and the tween owns this callback; a strong pointer
    // would make a cycle.
    std::weak_ptr<Caballo> self = std::static_pointer_cast<Caballo>(sharedThis());
    tween_ = j.tween(patas, 0.2);
    tween_->animate([patas] { return patas->rotation(); }, [patas](float v) { patas->setRotation(v); },
                    -90 * kGrado);
    tween_->setOnComplete([self] {
        auto c = self.lock();
        if (!c) return;
        // The legs swing back while the controller reacts to the strike.
        auto& jj = VoltEscenario::juggler();
        auto* p = c->patas_.get();
        // Stored before the event goes out, so a listener that calls reset() cancels the return
        // swing too. The local c keeps the horse alive until the dispatch ends.
        c->tween_ = jj.tween(p, 0.3);
        c->tween_->animate([p] { return p->rotation(); }, [p](float v) { p->setRotation(v); }, 0);
        AnimationCompleteEvent e;
        c->dispatchEvent(e);
    });
}

} // namespace volt
