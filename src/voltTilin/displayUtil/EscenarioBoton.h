#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/events/TouchEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace volt {

class Ventana;

// A stage card of the stage selection: a 390 x 350 panel, the stage's picture, its label and,
// while locked, a grey tint and a padlock. A tap fires the action; a drag of more than 10 points
// sideways is no tap. Touches are not stopped, so dragging across a card scrolls the strip.
class EscenarioBoton : public engine::Sprite {
public:
    static constexpr std::uint32_t kGris = 0x7F7964;
    static constexpr float kAncho = 390, kAlto = 350;
    static constexpr float kArrastre = 10;

    using Accion = std::function<void(engine::TouchEvent&)>;

    static std::shared_ptr<EscenarioBoton> create(const std::string& etiqueta, std::shared_ptr<engine::Texture> textura,
                                                  Accion accion, std::string name, bool locked = false);
    EscenarioBoton(const std::string& etiqueta, std::shared_ptr<engine::Texture> textura, Accion accion,
                   std::string name, bool locked);

    // The stage the card stands for.
    std::string nombre;
    // The padlock picture; null once the card is unlocked.
    engine::ImagePtr candado;

    void enable(bool b);
    bool enabled() const { return listener_ != 0; }
    void setAccion(Accion accion) { metodo_ = std::move(accion); }
    // Takes the padlock off, puts an untinted panel beneath everything and clears the tint.
    void quitaCandado();

    const engine::ImagePtr& imagen() const { return imagen_; }
    const engine::TextFieldPtr& etiqueta() const { return etiqueta_; }
    const std::shared_ptr<Ventana>& panel() const { return panel_; }
    bool isDown() const { return mIsDown_; }

private:
    void onTouch(engine::TouchEvent& e);

    std::shared_ptr<Ventana> panel_;
    engine::ImagePtr imagen_;
    engine::TextFieldPtr etiqueta_;
    Accion metodo_;
    engine::ListenerId listener_ = 0;
    bool mIsDown_ = false;
    float inicioX_ = 0;
};

} // namespace volt
