#include "voltTilin/pantallas/Pausa.h"

#include "VoltMain.h"
#include "engine/display/Quad.h"
#include "util/EventLog.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"

#include <algorithm>

namespace volt {

bool Pausa::banpausa = false;

namespace {

constexpr float kOpacidadFranja = 0.5f, kOpacidadResto = 0.25f;

} // namespace

std::shared_ptr<Pausa> Pausa::create(Enlaces enlaces) { return std::make_shared<Pausa>(std::move(enlaces)); }

Pausa::Pausa(Enlaces enlaces) : enlaces_(std::move(enlaces)) {
    setName("pausa");
    auto& a = Arte::assets();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);

    // The dimming: darker behind the column, lighter over the rest. It takes every touch while it
    // shows, so the game below gets none during the pause.
    bg_ = engine::Sprite::create();
    const float franja = std::min(kAnchoFranja, W);
    auto oscuro = engine::Quad::create(franja, H, 0x000000);
    oscuro->setAlpha(kOpacidadFranja);
    bg_->addChild(oscuro);
    if (W > franja) {
        auto resto = engine::Quad::create(W - franja, H, 0x000000);
        resto->setAlpha(kOpacidadResto);
        resto->setX(franja);
        bg_->addChild(resto);
    }
    bg_->setVisible(false);
    addChild(bg_);

    auto accion = [this](void (Pausa::*fn)()) { return Boton::sinArgumentos([this, fn] { (this->*fn)(); }); };
    auto alternar = Boton::sinArgumentos([this] { onPausa(nullptr); });

    bpausa_ = Boton::create(a.getTexture("boton_pausa"), alternar);
    bpausa_->setPosition(kXBotonPausa, kYBotonPausa);
    addChild(bpausa_);

    bplay_ = Boton::create(a.getTexture("boton_play"), alternar);
    bmusica_ = Boton::create(a.getTexture("boton_musica"), accion(&Pausa::onMusica), a.getTexture("boton_disabled"));
    bfx_ = Boton::create(a.getTexture("boton_audio"), accion(&Pausa::onFX), a.getTexture("boton_disabled"));
    breiniciar_ = Boton::create(a.getTexture("boton_reiniciar"), accion(&Pausa::onReiniciar));
    bmenu_ = Boton::create(a.getTexture("boton_menu"), accion(&Pausa::onMenu));
    // Button k is centred vertically in the band from k * H/5 to (k + 1) * H/5.
    const float banda = H / 5;
    int k = 0;
    for (auto* b : {&bplay_, &bmusica_, &bfx_, &breiniciar_, &bmenu_}) {
        (*b)->setPosition(kXColumna, k * banda + (banda - (*b)->height()) / 2);
        addChild(*b);
        ++k;
    }

    setEstadoMusica(ServiciosUI::isMusicaActivo());
    setEstadoFX(ServiciosUI::isFXActivo());
    muestra(false);
    // The pause button goes while a pause may not start (the results board is up).
    addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { actualizaBotonPausa(); });
}

bool Pausa::admitePausa() const {
    auto* j = juego();
    return !j || j->admitePausa();
}

void Pausa::actualizaBotonPausa() { bpausa_->setVisible(!columnaVisible() && admitePausa()); }

VoltEscenario* Pausa::juego() const {
    if (enlaces_.juego) return enlaces_.juego();
    return MainGame::main ? MainGame::main->juego() : nullptr;
}

bool Pausa::columnaVisible() const { return bg_->visible(); }

void Pausa::muestra(bool pausado) {
    if (pausado) {
        // The switches may have been flipped elsewhere (the options screen) since they were set.
        setEstadoMusica(ServiciosUI::isMusicaActivo());
        setEstadoFX(ServiciosUI::isFXActivo());
    }
    const bool antes = bg_->visible();
    bg_->setVisible(pausado);
    for (auto* b : {&bplay_, &bmusica_, &bfx_, &breiniciar_, &bmenu_}) (*b)->setVisible(pausado);
    actualizaBotonPausa();
    // Outside tools see the paused look come and go like any other screen.
    if (antes != pausado) EventLog::log("screen", {{"name", "pausa"}, {"state", pausado ? "shown" : "closed"}});
}

void Pausa::onPausa(engine::TouchEvent*) {
    if (!banpausa && !admitePausa()) return;
    banpausa = !banpausa;
    muestra(banpausa);
    EventLog::log("pause", {{"paused", banpausa}});
    if (auto* j = juego()) j->onPausa();
}

void Pausa::onBackButton() { onPausa(nullptr); }

void Pausa::setEstadoMusica(bool muda) { bmusica_->setEstado(muda); }
void Pausa::setEstadoFX(bool mudo) { bfx_->setEstado(mudo); }

// The root controller swaps the sound and normally sets the look itself (through
// setEstadoMusica); reading the state back here keeps the look right whoever handled the swap.
void Pausa::onMusica() {
    ServiciosUI::onMusica();
    setEstadoMusica(ServiciosUI::isMusicaActivo());
}

void Pausa::onFX() {
    ServiciosUI::onFX();
    setEstadoFX(ServiciosUI::isFXActivo());
}

// A new game at once, then the pause ends on its first aim.
void Pausa::onReiniciar() {
    if (auto* j = juego()) j->jugar();
    if (banpausa) onPausa(nullptr);
}

// The pause ends first, so that the next game starts unpaused; then the game is left.
void Pausa::onMenu() {
    if (banpausa) onPausa(nullptr);
    if (enlaces_.onRegresaMenu) enlaces_.onRegresaMenu();
    else if (MainGame::main) MainGame::main->onRegresaMenu();
}

} // namespace volt
