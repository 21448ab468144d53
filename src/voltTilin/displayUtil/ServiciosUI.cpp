/*
 * Routes each request of the widgets and screens to an installed handler when there is one, and to
 * the game's own implementation otherwise. Handlers live in one shared set, tested afresh on every
 * call, so replacing them takes effect at once. A default that needs the controller or the
 * application does nothing, or returns a fallback value, while that object is absent.
 */
#include "voltTilin/displayUtil/ServiciosUI.h"

#include "engine/platform/App.h"
#include "engine/platform/Url.h"
#include "voltTilin/MainGame.h"

#if __has_include("sonido/SoundManager.h")
#include "sonido/SoundManager.h"
// Defined only when the sound header is found at build time; without it the click default does
// nothing and the two sound queries answer false.
#define VOLT_UI_SOUND 1
#endif

namespace volt {

ServiciosUI::Ganchos& ServiciosUI::ganchos() {
    static Ganchos g;
    return g;
}

// Swaps the whole set, so a handler missing from the new one is dropped, not kept from the
// previous set.
void ServiciosUI::setGanchos(Ganchos g) { ganchos() = std::move(g); }
void ServiciosUI::restablece() { ganchos() = Ganchos{}; }

void ServiciosUI::playInterfaz(const std::string& id) {
    // The handler runs by reference from the shared set, here and in the methods below, so it must
    // not call setGanchos or restablece: that would destroy the function while it is executing.
    if (auto& f = ganchos().playInterfaz) return f(id);
#ifdef VOLT_UI_SOUND
    SoundManager::playInterfaz(id);
#endif
}

void ServiciosUI::cambiaPantalla(const std::string& nombre) {
    if (auto& f = ganchos().cambiaPantalla) return f(nombre);
    if (MainGame::main) MainGame::main->cambiaPantalla(nombre);
}

void ServiciosUI::regresaPantalla() {
    if (auto& f = ganchos().regresaPantalla) return f();
    if (MainGame::main) MainGame::main->regresaPantalla();
}

void ServiciosUI::onMusica() {
    if (auto& f = ganchos().onMusica) return f();
    if (MainGame::main) MainGame::main->onMusica();
}

void ServiciosUI::onFX() {
    if (auto& f = ganchos().onFX) return f();
    if (MainGame::main) MainGame::main->onFX();
}

bool ServiciosUI::isMusicaActivo() {
    if (auto& f = ganchos().isMusicaActivo) return f();
#ifdef VOLT_UI_SOUND
    return SoundManager::isMusicaActivo();
#else
    // By the handler's contract true means muted, so this reports the music as not muted.
    return false;
#endif
}

bool ServiciosUI::isFXActivo() {
    if (auto& f = ganchos().isFXActivo) return f();
#ifdef VOLT_UI_SOUND
    return SoundManager::isFXActivo();
#else
    return false;
#endif
}

void ServiciosUI::abreDireccion(const std::string& direccion) {
    if (auto& f = ganchos().abreDireccion) return f(direccion);
    engine::Url::open(direccion);
}

void ServiciosUI::salir() {
    if (auto& f = ganchos().salir) return f();
    if (auto* app = engine::App::current()) app->quit();
}

DataManager* ServiciosUI::io() {
    if (auto& f = ganchos().io) return f();
    // Callers must be ready for null, as CompraEscenario::compra is.
    return MainGame::main ? MainGame::main->io() : nullptr;
}

std::string ServiciosUI::escenarioActual() {
    if (auto& f = ganchos().escenarioActual) return f();
    // Without a controller the stage is still a usable name, so callers need no empty case.
    return MainGame::main ? MainGame::main->escenarioActual() : std::string("clasico");
}

void ServiciosUI::setEscenarioActual(const std::string& escenario) {
    if (auto& f = ganchos().setEscenarioActual) return f(escenario);
    if (MainGame::main) MainGame::main->setEscenarioActual(escenario);
}

void ServiciosUI::onCrearJuego() {
    if (auto& f = ganchos().onCrearJuego) return f();
    if (MainGame::main) MainGame::main->onCrearJuego();
}

void ServiciosUI::onCompraEscenario(const std::string& escenario) {
    if (auto& f = ganchos().onCompraEscenario) return f(escenario);
    if (MainGame::main) MainGame::main->onCompraEscenario(escenario);
}

void ServiciosUI::onDesbloquea() {
    if (auto& f = ganchos().onDesbloquea) return f();
    if (MainGame::main) MainGame::main->onDesbloquea();
}

void ServiciosUI::onError(const std::string& mensaje, const std::string& imagen) {
    if (auto& f = ganchos().onError) return f(mensaje, imagen);
    if (MainGame::main) MainGame::main->onError(mensaje, imagen);
}

} // namespace volt
