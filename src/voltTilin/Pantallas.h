#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Storage;
}

namespace volt {

class VoltEscenario;

// The screens, round controllers and sound calls the root controller makes, in one place: the
// root controller asks for a screen by what it is, this file knows the classes that build it.
namespace pantallas {

engine::DisplayObjectPtr crearMenu();
engine::DisplayObjectPtr crearError(const std::string& mensaje, const std::string& imagen);
engine::DisplayObjectPtr crearPausa();

// The round controller of a stage, its lifecycle and its "complete" event.
std::shared_ptr<VoltEscenario> crearJuego(const std::string& escenario);
void jugar(const std::shared_ptr<VoltEscenario>& juego);
void jugarTienda(const std::shared_ptr<VoltEscenario>& juego);
void dispose(const std::shared_ptr<VoltEscenario>& juego);
// Calls `fn` once, at the controller's next "complete" event.
std::uint64_t onceComplete(const std::shared_ptr<VoltEscenario>& juego, std::function<void()> fn);
void pausaPorDesactivacion(const engine::DisplayObjectPtr& pausa);

// Sound.
void iniciaSonido(const engine::Storage& storage, const std::string& mediaDir);
void liberaSonido();
void playMusic();
void stopMusic();
void resumeMusic();
void desactivaSonido();
void loadEscenarioSonido(const std::string& escenario);
void unloadEscenarioSonido();
void swapMusica(const engine::DisplayObjectPtr& pausa);
void swapFX(const engine::DisplayObjectPtr& pausa);

} // namespace pantallas
} // namespace volt
