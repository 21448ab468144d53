/*
 * Assembles the terror scenery by giving the inherited construye the "cementerio" name, two tables
 * of eight sky colours and a Luna made from the same context. Entries at the same index in both
 * tables form one sky gradient, top and bottom.
 */
#include "voltTerror/arte/EscenarioTerror.h"

#include "voltTerror/arte/Luna.h"

namespace volt {

const EscenarioCielo::Colores EscenarioTerror::kColores = {0x1A0900, 0x120000, 0x10000E, 0x0A0015,
                                                           0x000015, 0x020E00, 0x0E1500, 0x0B0A00};
const EscenarioCielo::Colores EscenarioTerror::kColores2 = {0x4C1F00, 0x640000, 0x3C0035, 0x210051,
                                                            0x060051, 0x072A00, 0x333200, 0x483F00};

std::shared_ptr<EscenarioTerror> EscenarioTerror::create(const EscenarioContexto& ctx) {
    auto e = std::shared_ptr<EscenarioTerror>(new EscenarioTerror());
    e->construye(ctx, "cementerio", kColores, kColores2, Luna::create(ctx));
    return e;
}

} // namespace volt
