/*
 * Registers SuperElote with PremioGasolina during static initialisation, leaving the entry's last
 * field at its default.
 */
#include "moviles/PremioGasolina.h"

namespace volt {

[[maybe_unused]] const bool registrado = PremioGasolina::registra({"SuperElote", "p_superelote", 40, true, "auxiliar"});

} // namespace volt
