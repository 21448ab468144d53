/*
 * Shows the unlock celebration as a chain: the constructor lays out veil, panel, hidden picture
 * and texts and starts the swing, whose end calls celebra for the sound and stars. The picture
 * load is queued apart from this by the factory, so an object built directly through the
 * constructor never gets its picture. A finished touch and the back key meet in cierra, which
 * leaves through ServiciosUI at most once.
 */
#include "voltTilin/pantallas/DesbloqueaEscenario.h"

#include "VoltMain.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/MainThreadQueue.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/arte/EmisorParticulas.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/EntradaGiro.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Ventana.h"
#include "voltTilin/RegistroPantallas.h"

#include <cstdio>

namespace volt {

// A const at namespace scope has internal linkage, so the same name in Creditos.cpp does not clash
// with this one.
[[maybe_unused]] const bool registrado = RegistroPantallas::registra("desbloquea", {.crea = [] {
    return DesbloqueaEscenario::create();
}, .alMostrar = {}});

namespace {
constexpr float kArriba = 10;
} // namespace

std::shared_ptr<DesbloqueaEscenario> DesbloqueaEscenario::create() {
    auto p = std::make_shared<DesbloqueaEscenario>();
    p->cargaImagen();
    return p;
}

std::string DesbloqueaEscenario::rutaImagen() { return Arte::mediaDir() + "/assets/e_terror.png"; }

DesbloqueaEscenario::DesbloqueaEscenario() {
    setName("desbloqueaescenario");
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    auto velo = engine::Quad::create(W, H, 0x000000);
    velo->setAlpha(0.75f);
    addChild(velo);

    const float pw = W / 2;
    grupo_ = engine::Sprite::create();
    grupo_->addChild(Ventana::create(pw, kAlto));
    imagen_ = engine::Image::create(nullptr);
    imagen_->setSize(kAnchoImagen, kAltoImagen);
    imagen_->setPosition((pw - kAnchoImagen) / 2, kArriba);
    imagen_->setVisible(false);
    grupo_->addChild(imagen_);

    // The picture ends at 10 + 183 = 193. The first line is 55 high and ends at 248, just where
    // the second starts (193 + 35 + 20); that one is 75 high and ends at 323, inside the panel's
    // 340.
    const float bajo = kArriba + kAltoImagen;
    auto linea = [&](const std::string& texto, float y, float tam, std::uint32_t color) {
        auto t = engine::TextField::create(pw - 40, tam + 5, texto, "BestFontEvar70", tam, color);
        t->setAutoScale(true);
        t->setTouchable(false);
        t->setPosition(20, y);
        grupo_->addChild(t);
    };
    linea(Lenguaje::L("desfelicidades"), bajo, 50, kCafe);
    linea(Lenguaje::L("ptitulo") + " " + Lenguaje::L("eterror"), bajo + 35 + 20, 70, Boton::kCrema);

    addChild(grupo_);
    EntradaGiro::entra(grupo_, pw, kAlto, W / 2, H / 2, [this] { celebra(); });

    addEventListener(engine::Event::TOUCH, [this](engine::Event& e) {
        auto& te = static_cast<engine::TouchEvent&>(e);
        if (te.getTouch(this, engine::TouchPhase::Ended)) cierra();
    });
}

void DesbloqueaEscenario::celebra() {
    // Public, so it can be called before the swing ends; the flag keeps a second call from adding
    // another burst.
    if (celebrado_) return;
    celebrado_ = true;
    ServiciosUI::playInterfaz("firework");
    auto emisor = EmisorParticulas::create(Arte::assets().getTexture("estrella"), kEstrellas, kFuerza, kFuerza, kOro);
    emisor->setPosition(float(VoltMain::screenWidth) / 2, float(VoltMain::screenHeight) / 2);
    emisor->setTouchable(false);
    addChild(emisor);
}

void DesbloqueaEscenario::cargaImagen() {
    // The queued job holds the image weakly: it neither keeps a closed screen's picture alive nor
    // touches a destroyed one.
    std::weak_ptr<engine::Image> destino = imagen_;
    const std::string ruta = rutaImagen();
    engine::MainThreadQueue::instance().post([destino, ruta] {
        auto img = destino.lock();
        if (!img) return;  // closed before the picture came
        std::string error;
        auto tex = engine::Texture::fromFile(ruta, 1, &error);
        if (!tex) {
            std::fprintf(stderr, "volt: %s\n", error.c_str());
            return;  // the area stays empty
        }
        img->setTexture(std::move(tex));
        img->setVisible(true);
    });
}

void DesbloqueaEscenario::cierra() {
    if (cerrado_ || !stage()) return;
    cerrado_ = true;
    // Holds a reference until the function returns, so the object outlives the call even if
    // navigation drops the others.
    auto vivo = sharedThis();
    ServiciosUI::regresaPantalla();
}

void DesbloqueaEscenario::onBackButton() { cierra(); }

} // namespace volt
