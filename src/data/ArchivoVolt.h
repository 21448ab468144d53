#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/Equipo.h"
#include "data/LogrosIndex.h"

namespace volt {

// The save file "volt.dat": a sequence of AMF3 values, each with fresh reference tables.
//
// Current layout, nine values: scores (2 lists of 10 numbers), itemsComprados (strings),
// _itemsEquipados (2 equipment arrays of 10), _espEquipados (2 lists of 4 special ids),
// logrosDesbloqueados (strings), logrosIndex (object of 18 numbers), monedas, keyclv (string),
// metrosTotales (2 numbers).
// Older one-stage layout, eight values: the same first eight, with value 1 an array whose first element
// is the classic score list, value 3 one flat equipment array and value 4 one flat list of 4 specials.
// A file is of the older layout exactly when value 4 has 4 elements.
//
// Decoding checks every type and count and every id (Ids::esValido), so what it returns can be used
// without further checks. The one exception is the classic equipment and specials, which a save may
// legitimately hold in a wrong size (the store then replaces them with the defaults): such an entry
// decodes to nullopt instead of failing the file. Values past the last one read are ignored.
struct ArchivoVolt {
    static constexpr const char* kNombre = "volt.dat";
    static constexpr const char* kCopiaAntigua = "volt1.dat";

    std::array<std::vector<double>, 2> scores;  // 10 each; in the older layout only [0] is filled
    std::vector<std::string> itemsComprados;
    std::array<std::optional<Equipo>, 2> itemsEquipados;     // [1] empty in the older layout
    std::array<std::optional<Especiales>, 2> espEquipados;   // [1] empty in the older layout
    std::vector<std::string> logrosDesbloqueados;
    LogrosIndex logrosIndex;
    double monedas = 0;
    std::string keyclv;
    std::array<double, 2> metrosTotales{0, 0};
    bool antiguo = false;  // read from the older layout

    // Always the current layout. Empty equipment or specials are written as the stage's defaults.
    std::vector<std::uint8_t> codifica() const;
    static std::optional<ArchivoVolt> decodifica(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace volt
