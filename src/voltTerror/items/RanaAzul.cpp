/*
 * Registers colour 1; creation and pickup are Rana's.
 */
#include "voltTerror/items/Rana.h"

namespace volt {

[[maybe_unused]] const bool registrado = Rana::registra({"RanaAzul", 1, "p_ranaazul"});

} // namespace volt
