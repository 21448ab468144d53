/*
 * Registers the Chile entry with PremioImpulso during static initialisation, without an explicit
 * call.
 */
#include "moviles/PremioImpulso.h"

namespace volt {

[[maybe_unused]] const bool registrado = PremioImpulso::registra({"Chile", "p_chile", 40, 30, PremioImpulso::Llama::Chile, "chile", "ichiles"});

} // namespace volt
