#pragma once

#include <cstdint>

namespace volt {

// A per-frame handler of the round: attached or not, and the frame count when it was attached.
// A handler attached while a frame is being handled first runs on the next frame, as a listener
// added during an event's delivery would.
struct Manejador {
    bool activo = false;
    std::uint64_t desde = 0;

    void adjunta(std::uint64_t cuadro) {
        if (activo) return;
        activo = true;
        desde = cuadro;
    }
    void quita() { activo = false; }
    bool corre(std::uint64_t cuadro) const { return activo && desde < cuadro; }
};

} // namespace volt
