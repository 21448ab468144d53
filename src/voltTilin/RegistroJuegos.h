#pragma once

#include "util/Registro.h"

#include <functional>
#include <memory>

namespace volt {

class VoltEscenario;

// The round controllers by stage name ("clasico", "terror"), each registered in one line in the
// file of its class; the root controller builds the one of the stage to be played.
struct EntradaJuego {
    std::function<std::shared_ptr<VoltEscenario>()> crea;
};
using RegistroJuegos = Registro<struct JuegoTag, EntradaJuego>;

} // namespace volt
