/*
 * Wraps a display tree supplied by the caller and gives it press feedback without assuming
 * anything about its position or scale. Began records the content's transform before enlarging it,
 * and suelta puts exactly that transform back, whether the press ends by release, by cancelling or
 * by enable(false). The listener id doubles as the enabled state.
 */
#include "voltTilin/displayUtil/BotonSprite.h"

#include "voltTilin/displayUtil/Boton.h"

#include "voltTilin/displayUtil/ServiciosUI.h"

namespace volt {

std::shared_ptr<BotonSprite> BotonSprite::create(engine::DisplayObjectPtr base, Accion accion, std::any params) {
    return std::make_shared<BotonSprite>(std::move(base), std::move(accion), std::move(params));
}

BotonSprite::BotonSprite(engine::DisplayObjectPtr base, Accion accion, std::any params)
    : contenido(std::move(base)), args(std::move(params)), metodo_(std::move(accion)) {
    if (contenido) addChild(contenido);
    enable(true);
}

void BotonSprite::enable(bool b) {
    // Testing listener_ in both branches makes repeated calls harmless: a second enable(true) adds
    // no second listener, which would handle each touch twice.
    if (b && !listener_) {
        listener_ = addEventListener(engine::Event::TOUCH,
                                     [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
    } else if (!b && listener_) {
        removeEventListener(engine::Event::TOUCH, listener_);
        listener_ = 0;
        // Once detached, no Ended arrives to finish a press in progress, so the content is
        // restored here.
        if (mIsDown_) suelta();
    }
    setTouchable(b);
}

void BotonSprite::suelta() {
    mIsDown_ = false;
    if (!contenido) return;
    contenido->setScaleX(baseScaleX_);
    contenido->setScaleY(baseScaleY_);
    contenido->setPosition(baseX_, baseY_);
}

void BotonSprite::onTouch(engine::TouchEvent& e) {
    e.stopPropagation();
    const engine::Touch* t = e.getTouch(this);
    if (!t || !contenido) return;
    switch (t->phase) {
    case engine::TouchPhase::Began:
        // A second Began during a press must be ignored: it would record the enlarged transform as
        // the base, and suelta would then leave the content enlarged.
        if (!mIsDown_) {
            mIsDown_ = true;
            // Grows about the centre of the content's bounds.
            const engine::Rectangle b = contenido->getBounds(this);
            baseX_ = contenido->x();
            baseY_ = contenido->y();
            baseScaleX_ = contenido->scaleX();
            baseScaleY_ = contenido->scaleY();
            const float k = kEscalaPulsado;
            const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            contenido->setScaleX(baseScaleX_ * k);
            contenido->setScaleY(baseScaleY_ * k);
            // Scaling works from the content's origin, so the position is corrected to hold the
            // centre. Content at x = 40 with bounds from 40 to 240 has cx = 140 and moves to 140 -
            // 100 * 1.1 = 30, spanning 30 to 250.
            contenido->setPosition(cx - (cx - baseX_) * k, cy - (cy - baseY_) * k);
        }
        break;
    case engine::TouchPhase::Moved:
        if (mIsDown_) {
            if (Boton::fueraDelMargen(*t, getBounds(nullptr))) suelta();
        }
        break;
    case engine::TouchPhase::Ended:
        if (mIsDown_) {
            auto vivo = sharedThis();
            ServiciosUI::playInterfaz("boton");
            // Restoring first matters when the action calls enable(false): the press is already
            // over, so the transform is not written again over changes the action made.
            suelta();
            if (metodo_) {
                auto accion = metodo_;
                accion(e, args);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace volt
