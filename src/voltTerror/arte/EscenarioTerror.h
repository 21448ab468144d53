#pragma once

#include "voltEscenario/arte/EscenarioBase.h"

#include <memory>

namespace volt {

// The terror scenery: a cemetery, a night sky and the moon among the stars.
class EscenarioTerror : public EscenarioBase {
public:
    static const EscenarioCielo::Colores kColores;  // top colour per day step
    static const EscenarioCielo::Colores kColores2; // bottom colour per day step

    static std::shared_ptr<EscenarioTerror> create(const EscenarioContexto& ctx);

protected:
    EscenarioTerror() = default;
};

} // namespace volt
