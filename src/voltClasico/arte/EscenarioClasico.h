#pragma once

#include "voltEscenario/arte/EscenarioBase.h"

#include <memory>

namespace volt {

// The classic scenery: pines, a blue day sky and the sun.
class EscenarioClasico : public EscenarioBase {
public:
    static const EscenarioCielo::Colores kColores;  // top colour per day step
    static const EscenarioCielo::Colores kColores2; // bottom colour per day step

    static std::shared_ptr<EscenarioClasico> create(const EscenarioContexto& ctx);

protected:
    EscenarioClasico() = default;
};

} // namespace volt
