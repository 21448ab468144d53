/*
 * Registers Manzana with PremioGasolina during static initialisation, differing from Elote only in
 * name and image.
 */
#include "moviles/PremioGasolina.h"

namespace volt {

[[maybe_unused]] const bool registrado = PremioGasolina::registra({"Manzana", "p_manzana", 20, false, "manzana", "ielotes"});

} // namespace volt
