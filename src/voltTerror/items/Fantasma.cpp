/*
 * Registers the ghost through a static initialiser, before main runs.
 */
#include "moviles/PremioImpulso.h"

namespace volt {

[[maybe_unused]] const bool registrado = PremioImpulso::registra({"Fantasma", "p_fantasma", 40, 30, PremioImpulso::Llama::Chile, "fantasma", "ifantasmas"});

} // namespace volt
