#include "voltTilin/pantallas/Creditos.h"

#include "voltTilin/MainGame.h"
#include "voltTilin/RegistroPantallas.h"

#include "VoltMain.h"
#include "util/Lenguaje.h"
#include "voltTilin/displayUtil/Background.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"

#include <algorithm>

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPantallas::registra("creditos", {.crea = [] {
    return Creditos::create(MainGame::main ? MainGame::main->settings().creditLine : std::string());
}, .alMostrar = nullptr});

namespace {
constexpr float kYBloque = 125;
constexpr float kYAutor = 45;   // below the heading: clear of its descenders at this font's size 70
constexpr float kYGracias = 150; // below the heading
constexpr float kMargenGracias = 50;
constexpr float kAltoGracias = 500;
} // namespace

std::shared_ptr<Creditos> Creditos::create(std::string lineaAutor) {
    return std::make_shared<Creditos>(std::move(lineaAutor));
}

Creditos::Creditos(std::string lineaAutor) {
    setName("creditos");
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    addChild(Background::create());
    barra_ = BarraTitulo::create(Lenguaje::L("bcreditos"), [this] { onBackButton(); });
    addChild(barra_);

    auto bloque = engine::Sprite::create();
    bloque->setY(kYBloque);
    bloque->setTouchable(false);
    addChild(bloque);

    titulo_ = engine::TextField::create(W, 45, Lenguaje::L("creditos"), "BestFontEvar70", 40, Boton::kCrema);
    titulo_->setAutoScale(true);
    bloque->addChild(titulo_);

    // The line comes from the text table unless the product settings give one.
    if (lineaAutor.empty()) lineaAutor = Lenguaje::L("autor");
    autor_ = engine::TextField::create(W, 75, std::move(lineaAutor), "BestFontEvar70", 70, kVerde);
    autor_->setAutoScale(true);
    autor_->setY(kYAutor);
    bloque->addChild(autor_);

    // 500 high, but never past the bottom of a short screen: the text shrinks to fit instead.
    const float alto = std::clamp(H - kYBloque - kYGracias - 15, 50.0f, kAltoGracias);
    gracias_ = engine::TextField::create(W - 2 * kMargenGracias, alto, Lenguaje::L("gracias"), "BestFontEvar70", 50,
                                         Boton::kCrema);
    gracias_->setVAlign(engine::VAlign::Top);
    gracias_->setAutoScale(true);
    gracias_->setPosition(kMargenGracias, kYGracias);
    bloque->addChild(gracias_);
}

void Creditos::onBackButton() { ServiciosUI::regresaPantalla(); }

} // namespace volt
