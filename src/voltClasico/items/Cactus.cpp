#include "moviles/PremioRebote.h"

namespace volt {

// Its pivot 50 below its top stands it on the ground line.
[[maybe_unused]] const bool registrado = PremioRebote::registra({"Cactus", "p_cactus", 60, -60, 50, false, "cactus", "icactus"});

} // namespace volt
