#pragma once

#include <span>
#include <string_view>

namespace volt {

enum class EtapaCampo { Clasico, Terror };

// One set of pickups of the field, as data: which registered pickup (RegistroPremios id) fills
// each slot. The stage's set depends on the equipped vehicle; the carried pickup adds one slot.
class ConjuntoPremios {
public:
    // The slots up to `hasta` (inclusive, after the previous run) hold `premio`.
    struct Tramo {
        int hasta;
        std::string_view premio;
    };
    // The pickup a carried item ("p_superchile" ...) adds as the last slot.
    struct Llevado {
        std::string_view item;
        std::string_view premio;
        bool cargaSonido; // its own sound is loaded as the auxiliary one
    };

    std::span<const Tramo> tramos;
    // Single-kind sets stand their pickups on their bottom edge.
    bool deUnTipo = false;

    // The pickup of slot `i`: the last run's for slots beyond the table.
    std::string_view premio(int i) const;

    // The set of a stage for the equipped vehicle (the same object for the same set).
    static const ConjuntoPremios& de(EtapaCampo etapa, std::string_view naveId);
    // The extra pickup of a carried item in a stage, or null.
    static const Llevado* llevado(EtapaCampo etapa, std::string_view itemId);
};

} // namespace volt
