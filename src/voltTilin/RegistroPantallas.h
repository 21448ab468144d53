#pragma once

#include "engine/display/DisplayObject.h"
#include "util/Registro.h"

#include <functional>

namespace volt {

// How the root controller shows a screen asked for by name (MainGame::cambiaPantalla).
struct EntradaPantalla {
    enum class Tipo {
        // A new instance is added above the current screen and pushed (exit question, options ...).
        Encima,
        // One instance replaces the top screen and is pushed; it is created on first use and kept
        // until a game starts (`hastaJuego`) or for the whole run.
        Completa,
    };
    Tipo tipo = Tipo::Encima;
    std::function<engine::DisplayObjectPtr()> crea{};
    // Called every time the screen is shown (a full screen's reset or refresh).
    std::function<void(engine::DisplayObject&)> alMostrar{};
    bool hastaJuego = true;
};

using RegistroPantallas = Registro<struct PantallaTag, EntradaPantalla>;

} // namespace volt
