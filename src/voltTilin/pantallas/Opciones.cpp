/*
 * Builds the options screen, whose two sound switches hold no state of their own. A press asks
 * ServiciosUI to change the sound, then reads the resulting state back and gives it to the button.
 * The layout starts from the centred credits button, and the switches are placed above it, so that
 * button must be created and positioned first.
 */
#include "voltTilin/pantallas/Opciones.h"

#include "voltTilin/RegistroPantallas.h"

#include "VoltMain.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Background.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPantallas::registra("opciones", {.crea = [] { return Opciones::create(); }, .alMostrar = nullptr});

namespace {
constexpr std::uint32_t kOcre = 0x996E03;
constexpr float kSeparacion = 20; // from the vertical centre line to each switch
constexpr float kSobreCentro = 40; // gap between the switches and the credits button below them
} // namespace

std::shared_ptr<Opciones> Opciones::create() { return std::make_shared<Opciones>(); }

Opciones::Opciones() {
    setName("opciones");
    auto& a = Arte::assets();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    addChild(Background::create());
    barra_ = BarraTitulo::create(Lenguaje::L("bopciones"), [this] { onBackButton(); });
    addChild(barra_);

    creditos_ = Boton::create(a.getTexture("boton_jugar"), Boton::sinArgumentos([] {
                                  ServiciosUI::cambiaPantalla("creditos");
                              }));
    creditos_->setColor(kOcre);
    // The 75 is the caption size 70 plus 5, the same allowance the menu uses to centre its
    // captions vertically.
    creditos_->setTexto(Lenguaje::L("bcreditos"), 70, (creditos_->height() - 75) / 2);
    creditos_->setPosition((W - creditos_->width()) / 2, (H - creditos_->height()) / 2);
    addChild(creditos_);

    // The handler captures this rather than a shared pointer, since the screen owns the button and
    // an owning capture would form a cycle. It reads musica_ only when pressed, after the
    // assignment has finished.
    musica_ = Boton::create(a.getTexture("boton_musica"), Boton::sinArgumentos([this] {
                                ServiciosUI::onMusica();
                                musica_->setEstado(ServiciosUI::isMusicaActivo());
                            }),
                            a.getTexture("boton_disabled"));
    fx_ = Boton::create(a.getTexture("boton_audio"), Boton::sinArgumentos([this] {
                            ServiciosUI::onFX();
                            fx_->setEstado(ServiciosUI::isFXActivo());
                        }),
                        a.getTexture("boton_disabled"));
    // One line above the middle, over the credits button.
    const float y = creditos_->y() - kSobreCentro - musica_->height();
    // On a 960 wide screen the centre is 480, so the music switch ends at 460 and the effects
    // switch starts at 500, whatever their widths.
    musica_->setPosition(W / 2 - kSeparacion - musica_->width(), y);
    fx_->setPosition(W / 2 + kSeparacion, y);
    // The looks are set here once for the first display; after that only a press on this screen's
    // switches updates them here, as alMostrar is null.
    musica_->setEstado(ServiciosUI::isMusicaActivo());
    fx_->setEstado(ServiciosUI::isFXActivo());
    addChild(musica_);
    addChild(fx_);
}

void Opciones::onBackButton() { ServiciosUI::regresaPantalla(); }

} // namespace volt
