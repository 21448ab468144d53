#pragma once

#include "engine/animation/Juggler.h"

#include <memory>

namespace volt {

class DataManager;
class VoltEscenario;
struct Equipo;

// What the round's pieces (the vehicle, the field, the specials) need from the round and the
// application, handed down by the round controller that builds them: the round itself, the save
// store, the round's clock and the pause flag. Textures and sounds come from the class-wide stores
// (VoltEscenario::textura, SoundManager::SM). A piece built without one (tests, benchmarks) works
// alone: no round, no save, the stage's default equipment.
struct ContextoRonda {
    VoltEscenario* ronda = nullptr;
    DataManager* io = nullptr;
    std::shared_ptr<engine::Juggler> juggler;
    const bool* pausa = nullptr;
    // The save store's per-stage index of the round (0 classic, 1 terror).
    int escenario = 0;

    // The equipment of the round's stage: the save store's, or the stage's default without one.
    const Equipo& equipo() const;
    bool enPausa() const { return pausa && *pausa; }
};

} // namespace volt
