#pragma once

#include "voltEscenario/Manejador.h"

#include <cstdint>

namespace volt {

class Nave;

// The vehicle's turbines in flight: holding a touch fires them while the fuel lasts, one unit a
// frame, pushing the vehicle up and forward; after the release the tank slowly refills to 20 (an
// overfilled tank is left as it is). The drain and the refill run once a frame after the round's
// own step, as handlers of the fuel bar would. Each change is logged as a "turbines" event
// (state "on", "off", "empty" when the tank ran dry, "full" when the refill stopped).
class Turbinas {
public:
    static constexpr double kLleno = 20;       // a full tank
    static constexpr double kEmpuje = 2.5;     // upward push a frame
    static constexpr double kAvance = 0.25;    // forward push a frame
    static constexpr double kRecarga = 0.25;   // fuel back a frame

    // A touch began in flight: flame on, the drain replaces the refill.
    void enciende(Nave& nave, double dx, double dy, std::uint64_t cuadro);
    // The touch ended: flame off, the refill replaces the drain.
    void apaga(Nave& nave, double dx, double dy, std::uint64_t cuadro);
    // One frame of whichever is attached; the drain pushes the velocity.
    void paso(Nave& nave, double& dx, double& dy, std::uint64_t cuadro);
    // The special was caught: a tank below full is filled and its drain stops; a fuller tank keeps
    // draining (and pushing) through the set piece.
    void alTocarEspecial(Nave& nave);
    // The pause: both stop; on resume in flight only the refill comes back.
    void pausa() {
        drena_.quita();
        recarga_.quita();
    }
    void reanuda(std::uint64_t cuadro) { recarga_.adjunta(cuadro); }
    // A new launch, or the end of the flight: nothing attached.
    void reset() { pausa(); }

    bool drenando() const { return drena_.activo; }
    bool recargando() const { return recarga_.activo; }

private:
    Manejador drena_, recarga_;
};

} // namespace volt
