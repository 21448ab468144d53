#include "voltEscenario/Turbinas.h"

#include "voltEscenario/arte/Nave.h"

namespace volt {

void Turbinas::enciende(Nave& nave, std::uint64_t cuadro) {
    nave.onTurbinas();
    drena_.adjunta(cuadro);
    recarga_.quita();
}

void Turbinas::apaga(Nave& nave, std::uint64_t cuadro) {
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
        }
    }
    if (recarga_.corre(cuadro)) {
        if (nave.poder() >= kLleno) recarga_.quita();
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
