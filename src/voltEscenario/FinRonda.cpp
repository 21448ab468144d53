/*
 * Turns the figures of a launch into display text, message keys, achievement ids and records.
 * Results go back as return values or through the caller's counters, lists and arrays, which are
 * updated in place. mensajeFin takes its key from mensajePorMetros when the distance is not zero.
 */
#include "voltEscenario/FinRonda.h"

#include "engine/platform/NumberText.h"
#include "util/EventLog.h"
#include "util/RandomXY.h"

#include <cmath>

namespace volt {

std::string FinRonda::numero(double v) {
    if (!std::isfinite(v)) return "0";
    // The 1e15 bound keeps the cast within the range of long long; larger whole numbers go to
    // shortestText.
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return engine::shortestText(v);
}

const char* FinRonda::mensajePorMetros(double m) {
    return m < 20 ? "frase1" : m < 50 ? "frase2" : m < 100 ? "frase3" : m < 200 ? "frase4" : m < 500 ? "frase5" : "frase6";
}

std::string_view FinRonda::mensajeFin(double avanceMetros, std::string_view mensaje, double grados) {
    if (avanceMetros != 0) return mensajePorMetros(avanceMetros);
    if (!mensaje.empty()) return mensaje;
    return grados >= 45 ? "inclinacion" : "fuerza";
}

bool FinRonda::cuentaVolt(std::string_view tipo, double avanceMetros) { return tipo == "choque2" && avanceMetros > 100; }

void FinRonda::logrosLanzamiento(int vida, double avanceMetros, double ymax, double disrebote,
                                 std::vector<std::string>& logrosNuevos) {
    if (vida == 1 && ymax >= 6000 && avanceMetros >= 100) logrosNuevos.emplace_back("espacio");
    if (disrebote >= 200) logrosNuevos.emplace_back("vuelopiso");
}

void FinRonda::especialTocado(std::int32_t& iesp, bool& blespecial, std::vector<std::string>& logrosNuevos) {
    ++iesp;
    blespecial = false;
    // Testing for equality adds the id once as the count climbs past 4.
    if (iesp == 4) logrosNuevos.emplace_back("especial5");
}

void FinRonda::registraTerror(int vida, double disrebote, double avanceMetros, bool benergia,
                              std::array<double, 3>& disrebotear, double& denergia) {
    // A launch outside 1 to 3 gives -1, which must not become an array index.
    if (const int i = indiceScore(vida); i >= 0) disrebotear[std::size_t(i)] = disrebote;
    if (vida == 1 && benergia) denergia = avanceMetros;
}

} // namespace volt
