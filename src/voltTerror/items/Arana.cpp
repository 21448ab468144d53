#include "moviles/PremioRebote.h"

namespace volt {

// Its feet stand 2 points below its position.
[[maybe_unused]] const bool registrado = PremioRebote::registra({"Arana", "p_araña", 45, -45, 2, true, "arana", "iarana"});

} // namespace volt
