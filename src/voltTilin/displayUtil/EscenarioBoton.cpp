/*
 * Builds a card in layers, with the panel at the bottom, then the picture, the label and, when
 * locked, the padlock. It then watches for a tap that is not a sideways drag. The lock affects
 * looks only: a locked card gets the same listener and fires the same action, so a caller who
 * wants it inert must use enable(false) or an action that checks.
 */
#include "voltTilin/displayUtil/EscenarioBoton.h"

#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Ventana.h"

#include <cmath>
#include <numbers>

namespace volt {

std::shared_ptr<EscenarioBoton> EscenarioBoton::create(const std::string& etiqueta,
                                                       std::shared_ptr<engine::Texture> textura, Accion accion,
                                                       std::string name, bool locked) {
    return std::make_shared<EscenarioBoton>(etiqueta, std::move(textura), std::move(accion), std::move(name), locked);
}

EscenarioBoton::EscenarioBoton(const std::string& etiqueta, std::shared_ptr<engine::Texture> textura, Accion accion,
                               std::string name, bool locked)
    : nombre(std::move(name)), metodo_(std::move(accion)) {
    panel_ = Ventana::create(kAncho, kAlto, true, locked ? kGris : Ventana::kColor);
    addChild(panel_);
    imagen_ = engine::Image::create(std::move(textura));
    imagen_->setPosition(20, 20);
    if (locked) imagen_->setColor(kGris);
    addChild(imagen_);
    etiqueta_ = engine::TextField::create(kAncho, 70, etiqueta, "BestFontEvar70", 60, Boton::kCrema);
    etiqueta_->setAutoScale(true);
    etiqueta_->setPosition(0, 260);
    etiqueta_->setTouchable(false);
    addChild(etiqueta_);
    if (locked) {
        candado = engine::Image::create(Arte::assets().getTexture("candado_grande"));
        // Over the lower left part of the picture, turned 25 degrees.
        candado->setPivot(candado->width() / 2, candado->height() / 2);
        // The pivot is the padlock's middle, so (95, 190) is where its centre lands, and the
        // rotation turns it on the spot. The angle is passed in radians, about 0.436.
        candado->setPosition(95, 190);
        candado->setRotation(float(25 * std::numbers::pi / 180));
        addChild(candado);
    }
    enable(true);
}

// Safe to repeat, since listener_ tells whether the handler is attached. Unlike BotonSprite, this
// leaves the touchable flag alone.
void EscenarioBoton::enable(bool b) {
    if (b && !listener_) {
        listener_ = addEventListener(engine::Event::TOUCH,
                                     [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
    } else if (!b && listener_) {
        removeEventListener(engine::Event::TOUCH, listener_);
        listener_ = 0;
        // Drops a half-finished tap, so that re-enabling during the same gesture cannot let its
        // Ended fire the action. A press changes nothing visible here, so there is no transform to
        // restore.
        mIsDown_ = false;
    }
}

void EscenarioBoton::quitaCandado() {
    if (candado) {
        candado->removeFromParent();
        candado.reset();
    }
    // The panel takes its colour at creation, so unlocking replaces it instead of recolouring it.
    // Anyone holding the pointer from panel() keeps the old, detached one.
    if (panel_) panel_->removeFromParent();
    panel_ = Ventana::create(kAncho, kAlto, true, Ventana::kColor);
    // Index 0 keeps the new panel beneath the picture and the label, where a plain addChild would
    // cover them.
    addChildAt(panel_, 0);
    imagen_->setColor(0xFFFFFF);
}

void EscenarioBoton::onTouch(engine::TouchEvent& e) {
    const engine::Touch* t = e.getTouch(this);
    if (!t) return;
    switch (t->phase) {
    case engine::TouchPhase::Began:
        mIsDown_ = true;
        inicioX_ = t->globalX;
        break;
    case engine::TouchPhase::Moved:
        // The distance is measured from where the touch began, not from the last move, so slow
        // drags count too. A start at 200 still taps at 210 but is cancelled at 211, and returning
        // does not revive it. Vertical movement is not checked.
        if (mIsDown_ && std::fabs(t->globalX - inicioX_) > kArrastre) mIsDown_ = false;
        break;
    case engine::TouchPhase::Ended:
        if (mIsDown_) {
            mIsDown_ = false;
            // Holds the card alive through the call, since the action may remove it from its
            // parent.
            auto vivo = sharedThis();
            ServiciosUI::playInterfaz("boton");
            if (metodo_) {
                // The copy lets the action call setAccion without destroying the function that is
                // running.
                auto accion = metodo_;
                accion(e);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace volt
