/*
 * Registers the Elote entry with PremioGasolina during static initialisation, without an explicit
 * call.
 */
#include "moviles/PremioGasolina.h"

namespace volt {

[[maybe_unused]] const bool registrado = PremioGasolina::registra({"Elote", "p_elote", 20, false, "manzana", "ielotes"});

} // namespace volt
