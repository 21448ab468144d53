/*
 * Turns one finished terror game into achievements. terminaJuego copies the game into partida_,
 * opens the evaluation with empieza, tests the measures and counter families in a fixed order, and
 * closes with registra. The two JSON methods read that same copy, so they describe the last game
 * evaluated, or a default Partida before the first one.
 */
#include "voltTerror/interfaz/ControlFinTerror.h"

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
    {"ifantasmas", ReglasFin::kContadorPremios},
    {"iarana", ReglasFin::kContadorPremios},
    {"ibaba", ReglasFin::kContadorPremios},
    {"irana", ReglasFin::kContadorPremios},
    {"iexorcista", ReglasFin::kContadorEspeciales},
    {"ibrujos", ReglasFin::kContadorEspeciales},
    {"ivampiros", ReglasFin::kContadorEspeciales},
    {"ijinete", ReglasFin::kContadorEspeciales},
    {"ivoltt", ReglasFin::kContadorEspeciales},
};

}  // namespace

// Delegates to the other constructor, which takes a ready list and so works without the catalogue
// file.
ControlFinTerror::ControlFinTerror(DataManager& io) : ControlFinTerror(io, DataLoader::loadLogros("logros_terror")) {}

ControlFinTerror::ControlFinTerror(DataManager& io, std::vector<Logro> logrosFile)
    : ControlFinBase(io, std::move(logrosFile)) {}

// The copy comes first because the rest works on partida_, which also has to outlive the caller's
// argument for the JSON methods.
void ControlFinTerror::terminaJuego(const Partida& partida) {
    partida_ = partida;
    const Partida& p = partida_;
    empieza(p.s1, p.s2, p.s3);
    const auto& desbloqueados = logros();
    const double total = p.s1 + p.s2 + p.s3;
    // The shortest launch stands for all three: 900, 1200 and 700 give a total of 2800 but a peor
    // of 700, so one long flight cannot earn a vuelost level.
    const double peor = std::min({p.s1, p.s2, p.s3});
    const double peorContacto = *std::min_element(p.disrebotear.begin(), p.disrebotear.end());

    // Tests one measure against its family's thresholds and awards the id that comes back, if
    // there is one.
    auto siguiente = [&](const char* prefijo, const char* sufijo, std::span<const double> umbrales, double medida,
                         Comparacion c) {
        if (auto id = ReglasFin::siguienteNivel(prefijo, sufijo, umbrales, medida, c, desbloqueados)) gana(*id);
    };

    siguiente("st", "s", ReglasFin::kPuntaje, total, Comparacion::AlMenos);
    siguiente("vuelost", "", ReglasFin::kVuelos, peor, Comparacion::AlMenos);
    siguiente("baba", "", ReglasFin::kBaba, p.idesbaba, Comparacion::AlMenos);

    cuentaFamilias(kFamilias, p.contadores);

    // Picking up any special clears blespecial, and the whole family is then skipped whatever the
    // total.
    if (p.blespecial) siguiente("nespecialt", "", ReglasFin::kSinEspecialTerror, total, Comparacion::AlMenos);
    siguiente("vuelolt", "", ReglasFin::kVuelosPiso, peorContacto, Comparacion::MayorQue);
    siguiente("energiat", "", ReglasFin::kEnergia, p.denergia, Comparacion::MayorQue);

    registra();
}

std::string ControlFinTerror::medidasJson() const {
    return std::string("{\"blespecial\":") + (partida_.blespecial ? "true" : "false") +
           ",\"idesbaba\":" + EventLog::number(partida_.idesbaba) + ",\"disrebotear\":" +
           EventLog::array(std::vector<double>(partida_.disrebotear.begin(), partida_.disrebotear.end())) +
           ",\"denergia\":" + EventLog::number(partida_.denergia) + "}";
}

std::string ControlFinTerror::contadoresJson() const { return ControlFinBase::contadoresJson(kFamilias, partida_.contadores); }

}  // namespace volt
