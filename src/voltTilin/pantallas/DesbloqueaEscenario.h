#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>

namespace volt {

// The celebration of the terror stage's unlock: a panel swinging in from scale 2 and 45 degrees
// with the stage's picture and a congratulation, then a firework of gold stars. The end of any
// touch, or the back key, closes it. Built on each request.
//
// The picture comes from "assets/e_terror.png" of the media folder on the next frame; while it is
// missing (or if it cannot be read) its area stays empty.
class DesbloqueaEscenario : public engine::Sprite, public PantallaBase {
public:
    static constexpr float kAnchoImagen = 256, kAltoImagen = 183, kAlto = 340;
    static constexpr int kEstrellas = 25;
    static constexpr double kFuerza = 15;
    static constexpr std::uint32_t kOro = 0xFFCC00, kCafe = 0x623D07;

    static std::shared_ptr<DesbloqueaEscenario> create();
    DesbloqueaEscenario();

    void onBackButton() override;
    // The end of the swing: the firework sound and the burst of stars.
    void celebra();

    static std::string rutaImagen();
    const engine::SpritePtr& grupo() const { return grupo_; }
    const engine::ImagePtr& imagen() const { return imagen_; }
    bool cerrado() const { return cerrado_; }

private:
    void cierra();
    void cargaImagen();

    engine::SpritePtr grupo_;
    engine::ImagePtr imagen_;
    bool cerrado_ = false;
    bool celebrado_ = false;
};

} // namespace volt
