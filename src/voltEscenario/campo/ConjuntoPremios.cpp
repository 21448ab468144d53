/*
 * Holds the pickup tables and looks up slots, sets and carried items in them. Each set is a list
 * of runs, and Campo asks for its slots one by one through premio. The sets and tables are
 * constants that live as long as the program, so the references and pointers handed out stay valid
 * and can be compared by address.
 */
#include "voltEscenario/campo/ConjuntoPremios.h"

#include <algorithm>

namespace volt {

namespace {

using Tramo = ConjuntoPremios::Tramo;

// The 23 slots of each set; the first two are the ground slots of a batch.
constexpr Tramo kEstandar[] = {{1, "Cactus"}, {7, "Nube"}, {12, "Resorte"}, {17, "Chile"}, {20, "Elote"}, {22, "Manzana"}};
constexpr Tramo kChile[] = {{22, "Chile"}};
constexpr Tramo kElote[] = {{22, "Elote"}};
constexpr Tramo kNube[] = {{22, "Nube"}};
// Slots 0 to 2 are "Cactus" and 3 to 22 "Vacio"; with two kinds, this set leaves deUnTipo false.
constexpr Tramo kCactus[] = {{2, "Cactus"}, {22, "Vacio"}};
constexpr Tramo kTerror[] = {{1, "Arana"}, {8, "Rayo"}, {13, "Fantasma"}, {16, "RanaAzul"}, {19, "RanaRoja"}, {22, "Baba"}};

const ConjuntoPremios kConjuntoEstandar{kEstandar};
const ConjuntoPremios kConjuntoTerror{kTerror};

struct PorNave {
    std::string_view nave;
    ConjuntoPremios conjunto;
};
// The classic vehicles with a set of their own.
const PorNave kNavesClasico[] = {
    {"n_chile", {kChile, true}},
    {"n_elote", {kElote, true}},
    {"n_nube", {kNube, true}},
    {"n_cactus", {kCactus}},
};

constexpr ConjuntoPremios::Llevado kLlevadosClasico[] = {
    {"p_superchile", "SuperChile", true},
    {"p_superelote", "SuperElote", true},
};
// The black frog uses the frogs' own sound.
constexpr ConjuntoPremios::Llevado kLlevadosTerror[] = {
    {"p_superfantasma", "SuperFantasma", true},
    {"p_rananegra", "RanaNegra", false},
};

} // namespace

// Takes the first run whose end reaches i, so runs must be listed with rising ends. In the
// standard set slot 5 is past 1 but within 7, which gives "Nube". An empty table gives an empty
// id.
std::string_view ConjuntoPremios::premio(int i) const {
    for (const auto& t : tramos)
        if (i <= t.hasta) return t.premio;
    return tramos.empty() ? std::string_view() : tramos.back().premio;
}

// The terror stage ignores the vehicle; a classic vehicle without an entry gets the standard set.
const ConjuntoPremios& ConjuntoPremios::de(EtapaCampo etapa, std::string_view nave) {
    if (etapa == EtapaCampo::Terror) return kConjuntoTerror;
    for (const auto& n : kNavesClasico)
        if (n.nave == nave) return n.conjunto;
    return kConjuntoEstandar;
}

// Each stage searches its own table, so "p_superchile" gives null in the terror stage.
const ConjuntoPremios::Llevado* ConjuntoPremios::llevado(EtapaCampo etapa, std::string_view item) {
    const std::span<const Llevado> tabla =
        etapa == EtapaCampo::Terror ? std::span<const Llevado>(kLlevadosTerror) : std::span<const Llevado>(kLlevadosClasico);
    const auto it = std::find_if(tabla.begin(), tabla.end(), [&](const Llevado& l) { return l.item == item; });
    return it == tabla.end() ? nullptr : &*it;
}

} // namespace volt
