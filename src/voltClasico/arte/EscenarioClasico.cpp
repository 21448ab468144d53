/*
 * Builds the classic scenery by giving the inherited construye the "pinos" name, two tables of
 * eight sky colours and a new Sol layer.
 */
#include "voltClasico/arte/EscenarioClasico.h"

#include "voltClasico/arte/Sol.h"

namespace volt {

const EscenarioCielo::Colores EscenarioClasico::kColores = {0x1180F0, 0x5D6596, 0xAD4739, 0x745C7C,
                                                            0x042648, 0x563641, 0x5D739E, 0x63AFFA};
const EscenarioCielo::Colores EscenarioClasico::kColores2 = {0xC5E2FE, 0xE1CAB2, 0xFEB163, 0xD07E2F,
                                                             0x0357AA, 0x7D8388, 0xAD9191, 0xDD9F99};

std::shared_ptr<EscenarioClasico> EscenarioClasico::create(const EscenarioContexto& ctx) {
    // The constructor is protected, so std::make_shared could not call it; this static member can.
    auto e = std::shared_ptr<EscenarioClasico>(new EscenarioClasico());
    e->construye(ctx, "pinos", kColores, kColores2, Sol::create(ctx));
    return e;
}

} // namespace volt
