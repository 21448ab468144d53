#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/events/TouchEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace volt {

// A pressable picture with an optional caption and an optional overlay that marks it as switched
// off. A press grows the content to 1.1 about its centre; sliding more than 50 points outside the
// button cancels the press for good; releasing plays "boton" and fires the action. Every touch
// that reaches the button stops here, so a scrolled list behind it does not see it.
class Boton : public engine::Sprite {
public:
    static constexpr std::uint32_t kCrema = 0xFFEDC5;
    static constexpr float kEscalaPulsado = 1.1f;
    static constexpr float kMargenCancela = 50;
    // True once a touch has moved more than kMargenCancela beyond the stage bounds: the press is cancelled.
    static bool fueraDelMargen(const engine::Touch& t, const engine::Rectangle& bounds) {
        return t.globalX < bounds.x - kMargenCancela || t.globalX > bounds.right() + kMargenCancela ||
               t.globalY < bounds.y - kMargenCancela || t.globalY > bounds.bottom() + kMargenCancela;
    }

    // What the action receives: the button's name when it has one, otherwise the touch event.
    struct Disparo {
        std::optional<std::string> nombre;
        engine::TouchEvent* evento = nullptr;
    };
    using Accion = std::function<void(const Disparo&)>;

    static std::shared_ptr<Boton> create(std::shared_ptr<engine::Texture> bgTexture, Accion accion,
                                         std::shared_ptr<engine::Texture> disabledTexture = nullptr,
                                         std::optional<std::string> nombre = std::nullopt);
    // An action that ignores what it receives.
    static Accion sinArgumentos(std::function<void()> f);

    Boton(std::shared_ptr<engine::Texture> bgTexture, Accion accion, std::shared_ptr<engine::Texture> disabledTexture,
          std::optional<std::string> nombre);

    // The value passed to the action instead of the touch event; may be empty.
    std::optional<std::string> nombre;

    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);

    // Shows the off-overlay (true) or hides it; nothing without an overlay. The button keeps
    // reacting to touches either way.
    void setEstado(bool apagado);
    bool estado() const { return disabled_ && disabled_->visible(); }

    // The first call creates the caption; later calls only replace its text.
    void setTexto(const std::string& text, float textoHeigth, float textoY = 0, float textoX = 0,
                  std::uint32_t color = kCrema);

    const std::shared_ptr<engine::Sprite>& contenido() const { return contenido_; }
    const engine::ImagePtr& bg() const { return bg_; }
    const engine::ImagePtr& disabled() const { return disabled_; }
    const engine::TextFieldPtr& texto() const { return texto_; }
    bool isDown() const { return mIsDown_; }
    void setAccion(Accion accion) { metodo_ = std::move(accion); }

private:
    void onTouch(engine::TouchEvent& e);
    void pulsa();
    void suelta();

    std::shared_ptr<engine::Sprite> contenido_;
    engine::ImagePtr bg_, disabled_;
    engine::TextFieldPtr texto_;
    Accion metodo_;
    bool mIsDown_ = false;
};

} // namespace volt
