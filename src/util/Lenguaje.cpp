/*
 * Keeps one table of texts by key, filled from the first element of a catalogue and read through
 * L. Loading replaces the whole table.
 */
#include "util/Lenguaje.h"

#include <cstdio>

namespace volt {

std::unordered_map<std::string, std::string>& Lenguaje::tabla() {
    static std::unordered_map<std::string, std::string> t;
    return t;
}

bool Lenguaje::initLenguaje() { return initLenguaje(DataLoader::contexto()); }

bool Lenguaje::initLenguaje(const DataLoader::Contexto& ctx) { return cargaTabla(DataLoader::loadData("lenguaje", ctx)); }

bool Lenguaje::cargaTabla(const engine::AmfValue::Array& catalogo) {
    auto& t = tabla();
    // Cleared before the catalogue is checked, so a failed load leaves no texts of an earlier one.
    t.clear();
    if (catalogo.empty() || !catalogo.front().isObject()) {
        std::fprintf(stderr, "volt: data: the text table is missing or not an object; texts stay empty\n");
        return false;
    }
    for (const auto& [clave, valor] : catalogo.front().asObject()) {
        if (valor.isString()) t.emplace(clave, valor.asString());  // the first of duplicate keys wins
    }
    return true;
}

// The reference points into the table, so it must not be kept across another load.
const std::string& Lenguaje::L(std::string_view key) {
    // Static, because a reference to it is returned.
    static const std::string vacio;
    const auto& t = tabla();
    const auto it = t.find(std::string(key));
    return it == t.end() ? vacio : it->second;
}

bool Lenguaje::tiene(std::string_view key) { return tabla().count(std::string(key)) != 0; }

std::size_t Lenguaje::size() { return tabla().size(); }

}  // namespace volt
