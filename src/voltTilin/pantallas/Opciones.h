#pragma once

#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>

namespace volt {

class Boton;
class BarraTitulo;

// The options: the music and sound-effects switches (each showing its "off" mark while that sound
// is muted), the way to the credits, and below it the smooth-motion switch of the window (drawing
// between gameplay frames; its caption says whether it is on).
class Opciones : public engine::Sprite, public PantallaBase {
public:
    static std::shared_ptr<Opciones> create();
    Opciones();

    void onBackButton() override;

    const std::shared_ptr<Boton>& botonMusica() const { return musica_; }
    const std::shared_ptr<Boton>& botonFX() const { return fx_; }
    const std::shared_ptr<Boton>& botonCreditos() const { return creditos_; }
    const std::shared_ptr<Boton>& botonSuave() const { return suave_; }
    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }

private:
    void muestraSuave();

    std::shared_ptr<Boton> musica_, fx_, creditos_, suave_;
    std::shared_ptr<BarraTitulo> barra_;
};

} // namespace volt
