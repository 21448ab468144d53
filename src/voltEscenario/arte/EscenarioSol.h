#pragma once

#include "moviles/Movil.h"

#include <memory>

namespace volt {

// The celestial layer of a scenery (sun, moon, stars); it does not move with the camera. The base does
// nothing; the stages' layers override both steps.
class EscenarioSol : public Movil {
public:
    static std::shared_ptr<EscenarioSol> create() { return std::shared_ptr<EscenarioSol>(new EscenarioSol()); }

    // Back to the start of the day, at once.
    virtual void reset() {}
    // The day moved on to EscenarioBase::indexDia.
    virtual void cambiaDia() {}

protected:
    EscenarioSol() = default;
};

using EscenarioSolPtr = std::shared_ptr<EscenarioSol>;

} // namespace volt
