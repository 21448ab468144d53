/*
 * Resolves which equipment a round uses, with or without a save store.
 */
#include "voltEscenario/ContextoRonda.h"

#include "data/DataManager.h"
#include "data/Equipo.h"

namespace volt {

const Equipo& ContextoRonda::equipo() const {
    if (io) return io->equipoDe(escenario);
    // Static, so the returned reference stays valid after the call.
    static const Equipo clasico = Equipo::clasicoPorDefecto();
    static const Equipo terror = Equipo::terrorPorDefecto();
    return escenario == 0 ? clasico : terror;
}

} // namespace volt
