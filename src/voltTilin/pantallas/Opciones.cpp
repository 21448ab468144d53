/*
 * Lays out the options screen and keeps its switches in step with the sound and window state. The
 * constructor centres the credits button before placing the switches, because the sound pair is
 * measured up from its top edge and the motion switch down from its bottom edge. Each switch's
 * handler changes the shared state first and then reads it back to set the look, so the button
 * shows what took effect rather than assuming the flip worked.
 */
#include "voltTilin/pantallas/Opciones.h"

#include "voltTilin/RegistroPantallas.h"

#include "VoltMain.h"
#include "engine/platform/App.h"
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
constexpr std::uint32_t kAzul = 0x2F6FB8;
constexpr float kBajoCreditos = 20; // gap between the credits button and the smooth-motion switch
constexpr float kAnchoTextoSuave = 0.78f; // of the pill's width, inside its bolts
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
    creditos_->setTexto(Lenguaje::L("bcreditos"), 70, (creditos_->height() - 75) / 2);
    creditos_->setPosition((W - creditos_->width()) / 2, (H - creditos_->height()) / 2);
    addChild(creditos_);

    // The handler captures a plain this: the screen owns the button, so a shared pointer to the
    // screen held in here would form a cycle and keep both alive.
    musica_ = Boton::create(a.getTexture("boton_musica"), Boton::sinArgumentos([this] {
                                ServiciosUI::onMusica();
                                // The answer goes in uninverted: true makes setEstado show the
                                // boton_disabled mark, whatever the name suggests.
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
    // Each switch keeps 20 from the centre line, leaving 40 between them: with W = 800, music ends
    // at x = 380 and effects start at 420.
    musica_->setPosition(W / 2 - kSeparacion - musica_->width(), y);
    fx_->setPosition(W / 2 + kSeparacion, y);
    musica_->setEstado(ServiciosUI::isMusicaActivo());
    fx_->setEstado(ServiciosUI::isFXActivo());
    addChild(musica_);
    addChild(fx_);

    // Smooth motion belongs to the window (remembered with its size), not to the save.
    suave_ = Boton::create(a.getTexture("boton_jugar"), Boton::sinArgumentos([this] {
                               if (auto* app = engine::App::current()) app->setInterpolation(!app->interpolation());
                               muestraSuave();
                           }));
    suave_->setColor(kAzul);
    suave_->setPosition((W - suave_->width()) / 2, creditos_->y() + creditos_->height() + kBajoCreditos);
    addChild(suave_);
    muestraSuave();
}

// Called once while building and again after each tap; the caption is the switch's sole sign of
// its state.
void Opciones::muestraSuave() {
    const engine::App* app = engine::App::current();
    // With no running App the caption reads as on, and a tap leaves it so, since there is nothing
    // to flip.
    const bool on = !app || app->interpolation();
    // Has to be read before setTexto, which creates the text field; afterwards the first call
    // could not be told from later ones.
    const bool nuevo = !suave_->texto();
    suave_->setTexto(Lenguaje::L(on ? "bsuave1" : "bsuave0"), 40, (suave_->height() - 45) / 2);
    if (nuevo) {
        // A long caption: kept between the pill's two bolts.
        auto& t = *suave_->texto();
        // A pill 200 wide gives a field of 156 starting at x = 22, so the margins are equal.
        const float w = suave_->width() * kAnchoTextoSuave;
        t.setFieldSize(w, t.height());
        t.setX((suave_->width() - w) / 2);
    }
}

void Opciones::onBackButton() { ServiciosUI::regresaPantalla(); }

} // namespace volt
