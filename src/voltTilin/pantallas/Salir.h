#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>

namespace volt {

class Boton;
class Ventana;

// The exit question over a dimmed screen: cancel closes it, accept quits the application.
class Salir : public engine::Sprite, public PantallaBase {
public:
    static std::shared_ptr<Salir> create();
    Salir();

    void onBackButton() override;

    const std::shared_ptr<Ventana>& panel() const { return panel_; }
    const std::shared_ptr<Boton>& botonCancelar() const { return cancelar_; }
    const std::shared_ptr<Boton>& botonAceptar() const { return aceptar_; }
    const engine::TextFieldPtr& pregunta() const { return pregunta_; }

private:
    std::shared_ptr<Ventana> panel_;
    std::shared_ptr<Boton> cancelar_, aceptar_;
    engine::TextFieldPtr pregunta_;
};

} // namespace volt
