/*
 * Stands between the root controller and the classes that build screens, run rounds and play
 * sound, so the caller needs none of their headers. The round functions take a pointer that may be
 * empty and then do nothing. The sound functions pass straight to SoundManager; the two swaps also
 * show the new state on the pause overlay when the object given is a Pausa.
 */
#include "voltTilin/Pantallas.h"

#include "data/DataManager.h"
#include "engine/display/Sprite.h"
#include "voltTilin/RegistroJuegos.h"
#include "voltTilin/VoltEscenario.h"
#include "engine/platform/Storage.h"
#include "sonido/SoundManager.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/pantallas/ErrorPantalla.h"
#include "voltTilin/pantallas/Menu.h"
#include "voltTilin/pantallas/Pausa.h"

namespace volt::pantallas {

namespace {
// Falls back to default settings while no MainGame exists. The default is static because a
// reference is returned.
const Settings& ajustes() {
    static const Settings porDefecto;
    return MainGame::main ? MainGame::main->settings() : porDefecto;
}
} // namespace

engine::DisplayObjectPtr crearMenu() { return Menu::create(ajustes().linkVideo, ajustes().linkSocial); }
engine::DisplayObjectPtr crearError(const std::string& mensaje, const std::string& imagen) {
    return ErrorPantalla::create(mensaje, imagen);
}
engine::DisplayObjectPtr crearPausa() { return Pausa::create(); }


// Returns null for a stage that is not registered or has no factory. The shop hook is set after
// the factory returns, so the controller cannot count on it during its construction.
std::shared_ptr<VoltEscenario> crearJuego(const std::string& escenario) {
    const EntradaJuego* e = RegistroJuegos::busca(escenario);
    auto juego = e && e->crea ? e->crea() : nullptr;
    // The results board's customise button opens the shop.
    if (juego)
        juego->abreTienda = [] {
            if (MainGame::main) MainGame::main->cambiaPantalla("tienda");
        };
    return juego;
}
void jugar(const std::shared_ptr<VoltEscenario>& juego) {
    if (juego) juego->jugar();
}
void jugarTienda(const std::shared_ptr<VoltEscenario>& juego) {
    if (juego) juego->jugarTienda();
}
void dispose(const std::shared_ptr<VoltEscenario>& juego) {
    if (juego) juego->dispose();
}
std::uint64_t onceComplete(const std::shared_ptr<VoltEscenario>& juego, std::function<void()> fn) {
    if (!juego) return 0;
    // The listener needs its own id to remove itself, but the id exists only once addEventListener
    // has returned; the shared cell lets the lambda read it later.
    auto id = std::make_shared<engine::ListenerId>(0);
    std::weak_ptr<VoltEscenario> weak = juego;
    *id = juego->addEventListener(engine::Event::COMPLETE, [weak, id, fn = std::move(fn)](engine::Event&) {
        // Removed before fn runs, so a second "complete" sent from inside fn does not call it
        // again.
        if (auto j = weak.lock()) j->removeEventListener(engine::Event::COMPLETE, *id);
        if (fn) fn();
    });
    return *id;
}
void pausaPorDesactivacion(const engine::DisplayObjectPtr& pausa) {
    auto p = std::dynamic_pointer_cast<Pausa>(pausa);
    if (p && !Pausa::banpausa) p->onPausa(nullptr);
}

void iniciaSonido(const engine::Storage& storage, const std::string& mediaDir) {
    SoundConfig config;
    config.carpeta = mediaDir + "/sounds/";
    config.storage = storage;
    // Looks the equipment up at each call, so a later change is picked up: slot 8 gives reb, slot
    // 9 gives tur, another slot an empty name.
    config.equipo = [](int slot) -> std::string {
        DataManager* io = MainGame::main ? MainGame::main->io() : nullptr;
        if (!io) return "";
        const Equipo& e = io->itemsEquipados();
        return slot == 8 ? e.reb : slot == 9 ? e.tur : "";
    };
    SoundManager::init(std::move(config));
}
void liberaSonido() { SoundManager::libera(); }
void playMusic() { SoundManager::playMusic(); }
void stopMusic() { SoundManager::stopMusic(); }
void resumeMusic() { SoundManager::resumeMusic(); }
void desactivaSonido() {
    SoundManager::desactivaMusic();
    SoundManager::stopAll();
}
void loadEscenarioSonido(const std::string& escenario) { SoundManager::loadEscenario(escenario); }
void unloadEscenarioSonido() { SoundManager::unloadEscenario(); }
void swapMusica(const engine::DisplayObjectPtr& pausa) {
    const bool muda = SoundManager::swapMusica();
    if (auto p = std::dynamic_pointer_cast<Pausa>(pausa)) p->setEstadoMusica(muda);
}
void swapFX(const engine::DisplayObjectPtr& pausa) {
    const bool mudo = SoundManager::swapFX();
    if (auto p = std::dynamic_pointer_cast<Pausa>(pausa)) p->setEstadoFX(mudo);
}

} // namespace volt::pantallas
