/*
 * Turns the results of one finished game into a list of earned achievement ids and passes it on to
 * be stored and shown. terminaJuego keeps a copy of the game, asks the shared rules about
 * distances and counters, filters the events and ends with registra. Ids collect in the base
 * class's temporary list, and the unlocked list stays as it was until registra runs.
 */
#include "voltClasico/interfaz/ControlFin.h"

#include <algorithm>
#include <span>

#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/LogrosIndex.h"
#include "util/EventLog.h"
#include "voltClasico/interfaz/ReglasFin.h"

namespace volt {

namespace {

using Comparacion = ReglasFin::Comparacion;

// The counter families in evaluation order.
const FamiliaContador kFamilias[] = {
    {"ichiles", ReglasFin::kContadorPremios},
    {"icactus", ReglasFin::kContadorPremios},
    {"inubes", ReglasFin::kContadorPremios},
    {"ielotes", ReglasFin::kContadorPremios},
    {"iovni", ReglasFin::kContadorEspeciales},
    {"itrebol", ReglasFin::kContadorEspeciales},
    {"itopgus", ReglasFin::kContadorEspeciales},
    {"ilucha", ReglasFin::kContadorEspeciales},
    {"ivolt", ReglasFin::kContadorEspeciales},
};

// Least sum of the three launches for "nespecial"; exactly 600 is enough.
constexpr double kTotalSinEspecial = 600;

}  // namespace

ControlFin::ControlFin(DataManager& io) : ControlFin(io, DataLoader::loadLogros("logros")) {}

ControlFin::ControlFin(DataManager& io, std::vector<Logro> logrosFile) : ControlFinBase(io, std::move(logrosFile)) {}

// Filters logrosNuevos: an id outside this set stays in the stored game but earns nothing.
bool ControlFin::esIdDeEvento(std::string_view id) {
    return id == "especial5" || id == "nespecial" || id == "espacio" || id == "vuelopiso";
}

void ControlFin::terminaJuego(const Partida& partida) {
    partida_ = partida;
    const Partida& p = partida_;
    empieza(p.s1, p.s2, p.s3);
    const auto& desbloqueados = logros();
    const double total = p.s1 + p.s2 + p.s3;
    // The weakest launch decides the "vuelos" level: 120, 80 and 300 count as 80, which meets 50
    // but not 100.
    const double peor = std::min({p.s1, p.s2, p.s3});

    // At most one id per family comes out of a game, even when the total meets several missing
    // levels.
    if (auto id = ReglasFin::siguienteNivel("sc", "s", ReglasFin::kPuntaje, total, Comparacion::AlMenos, desbloqueados))
        gana(*id);
    if (auto id = ReglasFin::siguienteNivel("vuelos", "", ReglasFin::kVuelos, peor, Comparacion::AlMenos, desbloqueados))
        gana(*id);

    cuentaFamilias(kFamilias, p.contadores);

    // Added to the event list instead of earned directly, so that it passes the same duplicate
    // check below.
    if (p.blespecial && total >= kTotalSinEspecial) partida_.logrosNuevos.push_back("nespecial");

    for (const auto& id : partida_.logrosNuevos) {
        // The second test drops repeats within the game: the same event met twice is earned once.
        if (ReglasFin::contiene(desbloqueados, id) || ReglasFin::contiene(logrosTemp(), id)) continue;
        if (esIdDeEvento(id)) gana(id);
    }

    // Must come last: with nothing new to show, the completion handler runs inside this call.
    registra();
}

std::string ControlFin::medidasJson() const {
    return std::string("{\"blespecial\":") + (partida_.blespecial ? "true" : "false") +
           ",\"logrosNuevos\":" + EventLog::array(partida_.logrosNuevos) + "}";
}

std::string ControlFin::contadoresJson() const { return ControlFinBase::contadoresJson(kFamilias, partida_.contadores); }

}  // namespace volt
