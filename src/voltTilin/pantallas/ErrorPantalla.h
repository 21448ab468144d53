#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>

namespace volt {

class Ventana;

// A message for the player over a dark veil: a panel with a picture and the text, swinging in
// from scale 2 and 45 degrees. The end of any touch on the screen, or the back key, closes it.
//
// The picture is the catalogue's "error" for "error", otherwise an empty 256 x 256 placeholder;
// in either case "assets/<imagen>.png" of the media folder is loaded on the next frame and
// replaces it when it loads.
class ErrorPantalla : public engine::Sprite, public PantallaBase {
public:
    static constexpr float kLadoImagen = 256;

    static std::shared_ptr<ErrorPantalla> create(const std::string& msj, const std::string& imagen = "error");
    ErrorPantalla(const std::string& msj, const std::string& imagen);

    void onBackButton() override;

    // Picture names are plain ids: letters, digits, '_' and '-' (nothing that walks a path).
    static bool nombreImagenValido(const std::string& imagen);
    // The file the picture is read from.
    static std::string rutaImagen(const std::string& imagen);

    const std::shared_ptr<engine::Sprite>& grupo() const { return grupo_; }
    const engine::ImagePtr& imagen() const { return imagen_; }
    const engine::TextFieldPtr& texto() const { return texto_; }
    bool cerrado() const { return cerrado_; }

private:
    void cierra();
    void cargaImagen(const std::string& imagen);

    std::shared_ptr<engine::Sprite> grupo_;
    std::shared_ptr<Ventana> panel_;
    engine::ImagePtr imagen_;
    engine::TextFieldPtr texto_;
    bool cerrado_ = false;
};

} // namespace volt
