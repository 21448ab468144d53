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
    // Two gradients, made once: the one shown, and the one a change paints and fades in behind it.
    c->reserveChildren(2);
    c->bg_ = c->creaFondo();
    c->repuesto_ = c->creaFondo();
    c->pinta(*c->bg_, EscenarioBase::indexDia);
    c->addChild(c->bg_);
    return c;
}

engine::SpritePtr EscenarioCielo::creaFondo() const {
    auto fondo = engine::Sprite::create();
    for (int i = 0; i < 3; ++i) {
        auto q = engine::Quad::create(ancho_, kAltoFranja, 0);
        q->setY(float(i) * kAltoFranja);
        fondo->addChild(q);
    }
    fondo->setY(alto_ - 3 * kAltoFranja); // bottom edge on the screen's bottom edge
    return fondo;
}

void EscenarioCielo::pinta(engine::Sprite& fondo, int paso) const {
    paso = ((paso % 8) + 8) % 8;
    const std::uint32_t arriba = colores_[paso], abajo = colores2_[paso];
    auto quad = [&](int i) { return static_cast<engine::Quad*>(fondo.getChildAt(i)); };
    // Top: the top colour coming out of transparency; middle: solid; bottom: top to bottom colour.
    quad(0)->setColor(arriba);
    quad(0)->setVertexAlpha(0, 0);
    quad(0)->setVertexAlpha(1, 0);
    quad(1)->setColor(arriba);
    quad(2)->setColor(arriba);
    quad(2)->setVertexColor(2, abajo);
    quad(2)->setVertexColor(3, abajo);
    fondo.setAlpha(1);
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
        repuesto_ = std::move(bg_);
        bg_ = std::move(bgaux_);
        bgaux_.reset();
    }
    if (bg_) bg_->setAlpha(1);
}

void EscenarioCielo::cambiaCielo() {
    // A change that comes while the previous one still fades finishes that one first.
    if (fade_) terminaCambio();
    bgaux_ = std::move(repuesto_);
    pinta(*bgaux_, EscenarioBase::indexDia);
    addChildAt(bgaux_, 0);
    if (!juggler_) {
        terminaCambio();
        return;
    }
    // The old gradient stays in bg_ for as long as the fade runs, and the tween, guarded by the
    // sky, goes with it: plain pointers are held without allocating.
    engine::Sprite* viejo = bg_.get();
    std::weak_ptr<EscenarioCielo> self = std::static_pointer_cast<EscenarioCielo>(sharedThis());
    fade_ = juggler_->tween(viejo, 1.0, engine::Transitions::linear);
    fade_->animate([viejo] { return viejo->alpha(); }, [viejo](float a) { viejo->setAlpha(a); }, 0.0f)
        .setGuard(self)
        .setOnComplete([this] {
            fade_.reset();
            terminaCambio();
        });
}

void EscenarioCielo::reset() {
    // The newest gradient comes to the front at once (the one behind while a change still fades),
    // and shows step 0 unless the day is at step 0 already.
    terminaCambio();
    if (EscenarioBase::indexDia != 0) pinta(*bg_, 0);
}

} // namespace volt
