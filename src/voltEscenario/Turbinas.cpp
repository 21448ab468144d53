#include "voltEscenario/Turbinas.h"

#include "util/EventLog.h"
#include "voltEscenario/arte/Nave.h"

namespace volt {

namespace {
// "turbines": what the turbines did, with the fuel and the velocity at that moment.
void registra(const char* estado, const Nave& nave, double dx, double dy) {
    if (EventLog::enabled())
        EventLog::log("turbines", {{"state", estado}, {"poder", nave.poder()}, {"dx", dx}, {"dy", dy}});
}
} // namespace

void Turbinas::enciende(Nave& nave, double dx, double dy, std::uint64_t cuadro) {
    registra("on", nave, dx, dy);
    nave.onTurbinas();
    drena_.adjunta(cuadro);
    recarga_.quita();
}

void Turbinas::apaga(Nave& nave, double dx, double dy, std::uint64_t cuadro) {
    registra("off", nave, dx, dy);
    nave.offTurbinas();
    drena_.quita();
    recarga_.adjunta(cuadro);
}

void Turbinas::paso(Nave& nave, double& dx, double& dy, std::uint64_t cuadro) {
    if (drena_.corre(cuadro)) {
        // The test comes before the burn: a full tank of 20 gives 21 frames of thrust.
        if (nave.poder() >= 0) {
            nave.setPoder(nave.poder() - 1);
            dy -= kEmpuje;
            dx += kAvance;
        } else {
            nave.offTurbinas();
            nave.setPoder(0);
            drena_.quita();
            registra("empty", nave, dx, dy);
        }
    }
    if (recarga_.corre(cuadro)) {
        if (nave.poder() >= kLleno) {
            recarga_.quita();
            registra("full", nave, dx, dy);
        }
        else nave.setPoder(nave.poder() + kRecarga);
    }
}

void Turbinas::alTocarEspecial(Nave& nave) {
    if (nave.poder() < kLleno) {
        nave.setPoder(kLleno);
        drena_.quita();
    }
}

} // namespace volt
