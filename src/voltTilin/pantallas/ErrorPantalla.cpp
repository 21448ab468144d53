/*
 * Shows a message in a panel whose parts are sized from the screen, and swaps in the requested
 * picture later. The constructor puts a first picture in place, and the factory then calls
 * cargaImagen, which checks the name and queues the file read on the main thread. Each way that
 * load can fail leaves the first picture standing, so the message itself never depends on the
 * file.
 */
#include "voltTilin/pantallas/ErrorPantalla.h"

#include "VoltMain.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/MainThreadQueue.h"
#include "util/EventLog.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/EntradaGiro.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Ventana.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace volt {

std::shared_ptr<ErrorPantalla> ErrorPantalla::create(const std::string& msj, const std::string& imagen) {
    auto p = std::make_shared<ErrorPantalla>(msj, imagen);
    p->cargaImagen(imagen);
    return p;
}

bool ErrorPantalla::nombreImagenValido(const std::string& imagen) {
    // Accepts 1 to 64 characters; the empty name is refused here because the loop below would let
    // it pass.
    if (imagen.empty() || imagen.size() > 64) return false;
    // Read as unsigned char since isalnum is undefined for negative values, which plain char can
    // give for bytes above 127.
    for (unsigned char c : imagen)
        if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
    return true;
}

std::string ErrorPantalla::rutaImagen(const std::string& imagen) {
    return Arte::mediaDir() + "/assets/" + imagen + ".png";
}

ErrorPantalla::ErrorPantalla(const std::string& msj, const std::string& imagen) {
    setName("error");
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    auto velo = engine::Quad::create(W, H, 0x000000);
    velo->setAlpha(0.75f);
    addChild(velo);

    const float pw = W * 0.75f, ph = H * 0.75f;
    grupo_ = engine::Sprite::create();
    panel_ = Ventana::create(pw, ph);
    grupo_->addChild(panel_);

    std::shared_ptr<engine::Texture> tex;
    if (imagen == "error") tex = Arte::assets().getTexture("error");
    imagen_ = engine::Image::create(tex);
    // The size is fixed by hand because the texture may be null here, and it gives the later
    // picture its area.
    imagen_->setSize(kLadoImagen, kLadoImagen);
    const float lado = kLadoImagen;
    imagen_->setPosition((pw - lado) / 2, 10);
    grupo_->addChild(imagen_);

    // For a screen 640 high, ph is 480: the text starts at 281 and is 480 - 256 - 50 = 174 high,
    // ending at 455, 25 above the panel's edge. The minimum of 20 takes over once ph is below 326.
    const float yTexto = 10 + lado + 15;
    texto_ = engine::TextField::create(pw - 20, std::max(20.0f, ph - lado - 50), msj, "BestFontEvar70", 50,
                                       Boton::kCrema);
    texto_->setAutoScale(true);
    texto_->setPosition(10, yTexto);
    grupo_->addChild(texto_);

    addChild(grupo_);
    EntradaGiro::entra(grupo_, pw, ph, W / 2, H / 2);

    addEventListener(engine::Event::TOUCH, [this](engine::Event& e) {
        auto& te = static_cast<engine::TouchEvent&>(e);
        if (te.getTouch(this, engine::TouchPhase::Ended)) cierra();
    });
}

void ErrorPantalla::cargaImagen(const std::string& imagen) {
    if (!nombreImagenValido(imagen)) {
        std::fprintf(stderr, "volt: message picture name refused: %s\n", imagen.c_str());
        // The event carries a fixed text; the refused name goes to stderr only.
        EventLog::log("error", {{"message", "message picture name refused"}});
        return;
    }
    std::weak_ptr<engine::Image> destino = imagen_;
    const std::string ruta = rutaImagen(imagen);
    engine::MainThreadQueue::instance().post([destino, ruta] {
        auto img = destino.lock();
        if (!img) return; // the message was closed before its picture came
        std::string error;
        auto tex = engine::Texture::fromFile(ruta, 1, &error);
        if (!tex) {
            // The placeholder (or the catalogue picture) stays.
            std::fprintf(stderr, "volt: %s\n", error.c_str());
            return;
        }
        img->setTexture(std::move(tex)); // drawn in the same area
    });
}

void ErrorPantalla::cierra() {
    // Only once, and only while shown: a second close would pop the screen below.
    if (cerrado_ || !stage()) return;
    cerrado_ = true;
    // Keeps this object alive to the end of the function, whatever the navigation call releases.
    auto vivo = sharedThis();
    ServiciosUI::regresaPantalla();
}

void ErrorPantalla::onBackButton() { cierra(); }

} // namespace volt
