#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "data/DataLoader.h"
#include "engine/platform/AmfValue.h"

namespace volt {

// The text table: every sentence the screens show, by key, in the device's language (the catalogue
// "lenguaje": an array whose first element is an object of key -> text). Loaded once at start-up.
class Lenguaje {
public:
    // Loads the table through the loader's context (or the given one). False when the file gave no
    // table; the table is then empty and every key reads as "".
    static bool initLenguaje();
    static bool initLenguaje(const DataLoader::Contexto& ctx);
    // Takes the table from element 0 of an already read catalogue (tests, tools).
    static bool cargaTabla(const engine::AmfValue::Array& catalogo);

    // The text of key, or "" for a key that is not in the table.
    static const std::string& L(std::string_view key);
    static bool tiene(std::string_view key);
    static std::size_t size();

private:
    static std::unordered_map<std::string, std::string>& tabla();
};

}  // namespace volt
