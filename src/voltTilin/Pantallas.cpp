#include "voltTilin/Pantallas.h"

#include "engine/display/Sprite.h"

namespace volt::pantallas {

namespace {
engine::DisplayObjectPtr nombrada(const char* name) {
    auto s = engine::Sprite::create();
    s->setName(name);
    return s;
}
} // namespace

engine::DisplayObjectPtr crearMenu() { return nombrada("menu"); }
engine::DisplayObjectPtr crearEscenarios() { return nullptr; }
engine::DisplayObjectPtr crearLogros() { return nullptr; }
engine::DisplayObjectPtr crearScores() { return nullptr; }
engine::DisplayObjectPtr crearTienda() { return nullptr; }
engine::DisplayObjectPtr crearSalir() { return nullptr; }
engine::DisplayObjectPtr crearOpciones() { return nullptr; }
engine::DisplayObjectPtr crearCreditos() { return nullptr; }
engine::DisplayObjectPtr crearError(const std::string&, const std::string&) { return nullptr; }
engine::DisplayObjectPtr crearCompraEscenario(const std::string&) { return nullptr; }
engine::DisplayObjectPtr crearDesbloquea() { return nullptr; }
engine::DisplayObjectPtr crearPausa() { return nullptr; }

void reset(const engine::DisplayObjectPtr&) {}
void actualiza(const engine::DisplayObjectPtr&) {}
void dispose(const engine::DisplayObjectPtr&) {}

std::shared_ptr<VoltEscenario> crearJuego(const std::string&) { return nullptr; }
void jugar(const std::shared_ptr<VoltEscenario>&) {}
void jugarTienda(const std::shared_ptr<VoltEscenario>&) {}
void dispose(const std::shared_ptr<VoltEscenario>&) {}
std::uint64_t onceComplete(const std::shared_ptr<VoltEscenario>&, std::function<void()>) { return 0; }
void pausaPorDesactivacion(const engine::DisplayObjectPtr&) {}

void iniciaSonido() {}
void playMusic() {}
void stopMusic() {}
void resumeMusic() {}
void desactivaSonido() {}
void loadEscenarioSonido(const std::string&) {}
void unloadEscenarioSonido() {}
void swapMusica(const engine::DisplayObjectPtr&) {}
void swapFX(const engine::DisplayObjectPtr&) {}

} // namespace volt::pantallas
