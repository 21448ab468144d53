/*
 * Stacks the background, the overlay and later the caption inside one content sprite, so that a
 * press scales them together while the button's own position stays untouched. The flag mIsDown_
 * carries the whole gesture: Began sets it through pulsa, while leaving the margin or a valid
 * Ended clears it through suelta. The action fires only from an Ended that still finds the flag
 * set.
 */
#include "voltTilin/displayUtil/Boton.h"

#include "voltTilin/displayUtil/ServiciosUI.h"

#include <cmath>

namespace volt {

std::shared_ptr<Boton> Boton::create(std::shared_ptr<engine::Texture> bgTexture, Accion accion,
                                     std::shared_ptr<engine::Texture> disabledTexture,
                                     std::optional<std::string> nombre) {
    return std::make_shared<Boton>(std::move(bgTexture), std::move(accion), std::move(disabledTexture),
                                   std::move(nombre));
}

Boton::Accion Boton::sinArgumentos(std::function<void()> f) {
    // The check for an empty f has to sit inside the wrapper: the wrapper itself is never empty,
    // so the test of metodo_ in onTouch passes even when f holds nothing.
    return [f = std::move(f)](const Disparo&) {
        if (f) f();
    };
}

Boton::Boton(std::shared_ptr<engine::Texture> bgTexture, Accion accion,
             std::shared_ptr<engine::Texture> disabledTexture, std::optional<std::string> nombre_)
    : nombre(std::move(nombre_)), metodo_(std::move(accion)) {
    contenido_ = engine::Sprite::create();
    addChild(contenido_);
    bg_ = engine::Image::create(std::move(bgTexture));
    contenido_->addChild(bg_);
    if (disabledTexture) {
        disabled_ = engine::Image::create(std::move(disabledTexture));
        // Centres the overlay on the background: 160 wide on 200 gives x = 20. A larger overlay
        // gets a negative offset and sticks out equally on both sides.
        disabled_->setPosition((bg_->width() - disabled_->width()) / 2, (bg_->height() - disabled_->height()) / 2);
        disabled_->setVisible(false);
        contenido_->addChild(disabled_);
    }
    addEventListener(engine::Event::TOUCH, [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

std::uint32_t Boton::color() const { return bg_->color(); }
void Boton::setColor(std::uint32_t rgb) { bg_->setColor(rgb); }

void Boton::setEstado(bool apagado) {
    if (disabled_) disabled_->setVisible(apagado);
}

void Boton::setTexto(const std::string& text, float textoHeigth, float textoY, float textoX, std::uint32_t color) {
    if (texto_) {
        texto_->setText(text);
        return;
    }
    const float anchoContenido = bg_->width();
    // A sideways shift costs width. With a background of 200 and textoX = 20 the field is 170 - 20
    // = 150 wide and starts at 25 + 20 = 45, ending at 195. The floor of 0 prevents a negative
    // width when the shift exceeds 85% of the background.
    const float w = std::max(0.0f, 0.85f * anchoContenido - std::fabs(textoX));
    texto_ = engine::TextField::create(w, textoHeigth + 5, text, "BestFontEvar70", textoHeigth, color);
    texto_->setAutoScale(true);
    texto_->setTouchable(false);
    texto_->setPosition((anchoContenido - w) / 2 + textoX, textoY);
    contenido_->addChild(texto_);
}

void Boton::pulsa() {
    mIsDown_ = true;
    // Grows about the centre: the content moves by half the growth to the upper left.
    const float w = bg_->width(), h = bg_->height();
    // A 200 x 80 background moves to (-10, -4) and spans 220 x 88, so its centre stays at (100,
    // 40).
    contenido_->setScale(kEscalaPulsado);
    contenido_->setPosition(-w * (kEscalaPulsado - 1) / 2, -h * (kEscalaPulsado - 1) / 2);
}

void Boton::suelta() {
    mIsDown_ = false;
    contenido_->setScale(1);
    contenido_->setPosition(0, 0);
}

void Boton::onTouch(engine::TouchEvent& e) {
    e.stopPropagation();
    const engine::Touch* t = e.getTouch(this);
    if (!t) return;
    switch (t->phase) {
    case engine::TouchPhase::Began:
        if (!mIsDown_) pulsa();
        break;
    case engine::TouchPhase::Moved:
        if (mIsDown_) {
            // After this release the flag is down, so sliding back in or lifting the finger does
            // nothing until a new Began.
            if (fueraDelMargen(*t, getBounds(nullptr))) suelta();
        }
        break;
    case engine::TouchPhase::Ended:
        if (mIsDown_) {
            // The action may close the screen that holds this button.
            auto vivo = sharedThis();
            ServiciosUI::playInterfaz("boton");
            // Released before the action runs, so the action finds the button at rest and isDown()
            // false.
            suelta();
            if (metodo_) {
                Disparo d;
                // With a name set, evento stays null, so a named button's action must not
                // dereference it.
                if (nombre) d.nombre = nombre;
                else d.evento = &e;
                // Runs a copy because the action may call setAccion on this very button, which
                // would replace the function while it executes.
                auto accion = metodo_;
                accion(d);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace volt
