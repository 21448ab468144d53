/*
 * Registers colour 3; creation and pickup are Rana's.
 */
#include "voltTerror/items/Rana.h"

namespace volt {

[[maybe_unused]] const bool registrado = Rana::registra({"RanaNegra", 3, "p_rananegra"});

} // namespace volt
