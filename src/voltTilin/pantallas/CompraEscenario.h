#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>

namespace volt {

class Boton;

// The buy-stage window over the stage selection: the stage's picture, how the stage opens and,
// for the terror stage, a row that sells it for 1000 coins. Built on each request.
class CompraEscenario : public engine::Sprite, public PantallaBase {
public:
    static constexpr double kPrecio = 1000;
    static constexpr double kEntrada = 0.35;
    static constexpr float kAltoFila = 90;

    static std::shared_ptr<CompraEscenario> create(const std::string& escenario);
    explicit CompraEscenario(std::string escenario);

    void onBackButton() override;
    // The coin purchase of the terror stage: unlocks it and celebrates, or tells the coins are short.
    void compra();

    const std::string& escenario() const { return escenario_; }
    const engine::SpritePtr& grupo() const { return grupo_; }
    const engine::TextFieldPtr& texto() const { return texto_; }
    // Null for a stage that cannot be bought.
    const std::shared_ptr<Boton>& botonPrecio() const { return precio_; }

private:
    engine::SpritePtr fila(float y, const std::string& texto, float anchoTexto, engine::TextFieldPtr* campo);
    void cierra();

    std::string escenario_;
    engine::SpritePtr grupo_;
    engine::TextFieldPtr texto_;
    std::shared_ptr<Boton> precio_;
    bool cerrado_ = false;
};

} // namespace volt
