/*
 * Registers colour 2; creation and pickup are Rana's.
 */
#include "voltTerror/items/Rana.h"

namespace volt {

[[maybe_unused]] const bool registrado = Rana::registra({"RanaRoja", 2, "p_ranaroja"});

} // namespace volt
