#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AmfValue.h"

namespace volt {

// The equipment of one stage: the ten slots of the save's equipment array, by name. The save keeps
// them as a ten-element array in slot order (hat, face, suit, vehicle, turbine x, turbine y, turbines in
// front, carried pickup, bounce sound, turbine sound); toAmf/fromAmf convert between the two.
// x, y, p, reb and tur always describe the vehicle in `nave`; the shop writes them together.
struct Equipo {
    static constexpr std::size_t kSlots = 10;

    std::string casco = "s_vacia";  // slot 0, "s_" hat
    std::string cara = "c_vacia";   // slot 1, "c_" face
    std::string traje = "t_vacia";  // slot 2, "t_" suit
    std::string nave;               // slot 3, "n_" vehicle
    double x = 0;                   // slot 4, turbine x offset, pixels of the vehicle picture at scale 1
    double y = 0;                   // slot 5, turbine y offset
    bool p = false;                 // slot 6, turbines drawn in front of the vehicle
    std::string item = "p_vacio";   // slot 7, "p_" carried pickup
    std::string reb;                // slot 8, bounce sound name
    std::string tur;                // slot 9, turbine loop sound name

    static Equipo clasicoPorDefecto();
    static Equipo terrorPorDefecto();

    // Whether id stands in one of the six id slots (0, 1, 2, 3, 7) or the two sound slots (8, 9).
    bool contiene(std::string_view id) const;

    engine::AmfValue toAmf() const;
    // Exactly ten slots of the right types, every id and sound name valid (Ids::esValido); else nullopt.
    static std::optional<Equipo> fromAmf(const engine::AmfValue& v);

    friend bool operator==(const Equipo&, const Equipo&) = default;
};

// The four equipped specials of one stage, in slot order.
using Especiales = std::array<std::string, 4>;

struct ListaEspeciales {
    static Especiales clasico();
    static Especiales terror();
    static engine::AmfValue toAmf(const Especiales& e);
    // Exactly four valid ids; else nullopt.
    static std::optional<Especiales> fromAmf(const engine::AmfValue& v);
};

}  // namespace volt
