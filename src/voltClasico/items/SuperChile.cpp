/*
 * Registers SuperChile with PremioImpulso during static initialisation, leaving the entry's last
 * field at its default.
 */
#include "moviles/PremioImpulso.h"

namespace volt {

[[maybe_unused]] const bool registrado = PremioImpulso::registra({"SuperChile", "p_superchile", 60, 20, PremioImpulso::Llama::SuperChile, "auxiliar"});

} // namespace volt
