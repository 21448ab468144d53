/*
 * Builds the exit question as a half-transparent black layer with a panel, a text and two buttons
 * on top. Children are added from back to front, so the dimming has to come first and the panel
 * before its contents. Cancel and the back key both return to the previous screen; only accept
 * asks ServiciosUI to quit.
 */
#include "voltTilin/pantallas/Salir.h"

#include "voltTilin/RegistroPantallas.h"

#include "VoltMain.h"
#include "engine/display/Quad.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Ventana.h"

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPantallas::registra("salir", {.crea = [] { return Salir::create(); }, .alMostrar = nullptr});

namespace {
constexpr float kAnchoPanel = 350, kAltoPanel = 225;
constexpr float kYPregunta = 30, kYBotones = 120, kDesdeCentro = 75;
} // namespace

std::shared_ptr<Salir> Salir::create() { return std::make_shared<Salir>(); }

Salir::Salir() {
    setName("salir");
    auto& a = Arte::assets();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    auto velo = engine::Quad::create(W, H, 0x000000);
    velo->setAlpha(0.5f);
    addChild(velo);

    // The panel, question and buttons all measure from top, so changing it moves them together. On
    // a 640 high screen it is 220, which puts the question at 250 and the buttons at 340.
    const float top = (H - 200) / 2;
    panel_ = Ventana::create(kAnchoPanel, kAltoPanel);
    panel_->setPosition((W - kAnchoPanel) / 2, top);
    addChild(panel_);

    // The field is 20 narrower than the panel, leaving 10 points free on each side once centred.
    pregunta_ = engine::TextField::create(kAnchoPanel - 20, 55, Lenguaje::L("salir"), "BestFontEvar70", 50,
                                          Boton::kCrema);
    pregunta_->setAutoScale(true);
    pregunta_->setTouchable(false);
    pregunta_->setPosition((W - pregunta_->fieldWidth()) / 2, top + kYPregunta);
    addChild(pregunta_);

    // The two buttons are centred 75 points left and right of the middle.
    cancelar_ = Boton::create(a.getTexture("boton_cancelar"), Boton::sinArgumentos([] { ServiciosUI::regresaPantalla(); }));
    // Half the button's width is subtracted so that its middle, not its edge, lies 75 from the
    // centre: at 405 on a 960 wide screen, with accept at 555.
    cancelar_->setPosition(W / 2 - kDesdeCentro - cancelar_->width() / 2, top + kYBotones);
    addChild(cancelar_);
    aceptar_ = Boton::create(a.getTexture("boton_aceptar"), Boton::sinArgumentos([] { ServiciosUI::salir(); }));
    aceptar_->setPosition(W / 2 + kDesdeCentro - aceptar_->width() / 2, top + kYBotones);
    addChild(aceptar_);
}

void Salir::onBackButton() { ServiciosUI::regresaPantalla(); }

} // namespace volt
