#include "voltTilin/VoltEscenario.h"

namespace volt {

engine::Juggler& VoltEscenario::juggler() {
    static auto clock = std::make_shared<engine::Juggler>();
    return *clock;
}

} // namespace volt
