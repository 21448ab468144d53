/*
 * Builds each sky gradient as a stack of three quads and swaps one stack for another when the day
 * step changes. cambiaCielo puts the new stack behind the shown one and lets a juggler tween fade
 * the old one; terminaCambio then drops the old stack and promotes the new one to bg_. A non-null
 * fade_ marks a running change, which a further change or a reset has to end first.
 */
#include "voltEscenario/arte/EscenarioCielo.h"

#include "engine/display/Quad.h"
#include "voltEscenario/arte/EscenarioBase.h"

namespace volt {

std::shared_ptr<EscenarioCielo> EscenarioCielo::create(const Colores& colores, const Colores& colores2, float ancho,
                                                       float alto, std::shared_ptr<engine::Juggler> juggler) {
    auto c = std::shared_ptr<EscenarioCielo>(new EscenarioCielo());
    c->tipo = "movily";
    c->factory = 6;
    c->colores_ = colores;
    c->colores2_ = colores2;
    c->ancho_ = ancho;
    c->alto_ = alto;
    c->juggler_ = std::move(juggler);
    c->bg_ = c->creaFondo(EscenarioBase::indexDia);
    c->addChild(c->bg_);
    return c;
}

engine::SpritePtr EscenarioCielo::creaFondo(int paso) const {
    // Wraps the step into 0..7, negative values included: -1 gives 7 and 8 gives 0, so the colour
    // arrays are not overrun.
    paso = ((paso % 8) + 8) % 8;
    const std::uint32_t arriba = colores_[paso], abajo = colores2_[paso];
    auto fondo = engine::Sprite::create();
    // Top: the top colour coming out of transparency; middle: solid; bottom: top to bottom colour.
    auto q1 = engine::Quad::create(ancho_, kAltoFranja, arriba);
    // Vertices 0 and 1 form the quad's top edge, 2 and 3 its bottom edge.
    q1->setVertexAlpha(0, 0);
    q1->setVertexAlpha(1, 0);
    auto q2 = engine::Quad::create(ancho_, kAltoFranja, arriba);
    q2->setY(kAltoFranja);
    auto q3 = engine::Quad::create(ancho_, kAltoFranja, arriba);
    q3->setY(2 * kAltoFranja);
    q3->setVertexColor(2, abajo);
    q3->setVertexColor(3, abajo);
    fondo->addChild(q1);
    fondo->addChild(q2);
    fondo->addChild(q3);
    fondo->setY(alto_ - 3 * kAltoFranja); // bottom edge on the screen's bottom edge
    return fondo;
}

std::uint32_t EscenarioCielo::colorArriba() const {
    // Child 1 is the solid middle quad, so this index depends on the order in which creaFondo adds
    // them.
    auto* q = bg_ ? dynamic_cast<engine::Quad*>(bg_->getChildAt(1)) : nullptr;
    return q ? q->vertexColor(0) : 0;
}

std::uint32_t EscenarioCielo::colorAbajo() const {
    auto* q = bg_ ? dynamic_cast<engine::Quad*>(bg_->getChildAt(2)) : nullptr;
    return q ? q->vertexColor(2) : 0;
}

void EscenarioCielo::terminaCambio() {
    if (fade_ && juggler_) juggler_->remove(fade_);
    fade_.reset();
    if (bgaux_) {
        if (bg_) bg_->removeFromParent();
        bg_ = std::move(bgaux_);
        bgaux_.reset();
    }
    if (bg_) bg_->setAlpha(1);
}

void EscenarioCielo::cambiaCielo() {
    // A change that comes while the previous one still fades finishes that one first.
    if (fade_) terminaCambio();
    bgaux_ = creaFondo(EscenarioBase::indexDia);
    addChildAt(bgaux_, 0);
    // Without a juggler nothing would run the fade, so the new gradient takes over at once.
    if (!juggler_) {
        terminaCambio();
        return;
    }
    // The tween's lambdas share ownership of the old stack, while the weak self does not keep the
    // sky alive.
    auto viejo = bg_;
    std::weak_ptr<EscenarioCielo> self = std::static_pointer_cast<EscenarioCielo>(sharedThis());
    fade_ = juggler_->tween(viejo.get(), 1.0, engine::Transitions::linear);
    fade_->animate([viejo] { return viejo->alpha(); }, [viejo](float a) { viejo->setAlpha(a); }, 0.0f)
        .setGuard(self)
        .setOnComplete([self] {
            if (auto s = self.lock()) {
                // The tween has already finished here; clearing fade_ first keeps terminaCambio
                // from removing it from the juggler.
                s->fade_.reset();
                s->terminaCambio();
            }
        });
}

void EscenarioCielo::reset() {
    if (fade_ && juggler_) juggler_->remove(fade_);
    fade_.reset();
    if (EscenarioBase::indexDia == 0 && (bgaux_ || bg_)) {
        // The step-0 gradient is the newest one: the one behind while a change to step 0 still fades.
        auto keep = bgaux_ ? bgaux_ : bg_;
        removeChildren();
        bg_ = keep;
        bgaux_.reset();
        addChild(bg_);
        bg_->setAlpha(1);
        return;
    }
    removeChildren();
    bgaux_.reset();
    bg_ = creaFondo(0);
    addChild(bg_);
}

} // namespace volt
