#pragma once

#include "engine/display/Sprite.h"

#include <functional>

namespace volt {

// How a message window comes in: centred on (x, y), it turns from 45 degrees and shrinks from
// twice its size to rest, about its own centre (`ancho` x `alto`), over `kSegundos` on the global
// clock, then `alTerminar` runs. Without an application it stands at rest at once (and
// `alTerminar` does not run). The group must already be on its screen.
struct EntradaGiro {
    static constexpr double kSegundos = 0.5;
    static void entra(const engine::SpritePtr& grupo, float ancho, float alto, float x, float y,
                      std::function<void()> alTerminar = {});
};

} // namespace volt
