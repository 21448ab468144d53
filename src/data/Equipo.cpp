/*
 * Builds the starting equipment and specials of each stage and converts both to and from the
 * save's AMF arrays. Position alone ties a slot to its field, so toAmf, the type checks and the
 * assignments in fromAmf must change together. Both readers return nullopt at the first bad slot,
 * so a caller gets a complete value or none.
 */
#include "data/Equipo.h"

#include <cmath>

#include "data/Ids.h"

namespace volt {

Equipo Equipo::clasicoPorDefecto() {
    Equipo e;
    e.nave = "n_roja";
    e.x = 31;
    e.y = 47;
    e.p = false;
    e.reb = "reb_metal1";
    e.tur = "tur_turbina";
    return e;
}

Equipo Equipo::terrorPorDefecto() {
    Equipo e;
    e.nave = "n_ataud";
    e.x = 22;
    e.y = 28;
    e.p = true;
    e.reb = "reb_wood";
    e.tur = "tur_flap1";
    return e;
}

// Exact match; x, y and p are not compared. Placeholders count too: contiene("p_vacio") is true
// while nothing is carried.
bool Equipo::contiene(std::string_view id) const {
    return casco == id || cara == id || traje == id || nave == id || item == id || reb == id || tur == id;
}

engine::AmfValue Equipo::toAmf() const {
    return engine::AmfValue::array({casco, cara, traje, nave, x, y, p, item, reb, tur});
}

std::optional<Equipo> Equipo::fromAmf(const engine::AmfValue& v) {
    // The size is checked first because the fixed indexes below reach up to 9.
    if (!v.isArray() || v.size() != kSlots) return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 7u, 8u, 9u})
        if (!v[i].isString() || !Ids::esValido(v[i].asString())) return std::nullopt;
    // NaN and infinity are numbers by type, so they need the separate isfinite test.
    for (std::size_t i : {4u, 5u})
        if (!v[i].isNumber() || !std::isfinite(v[i].asNumber())) return std::nullopt;
    if (!v[6].isBool()) return std::nullopt;
    Equipo e;
    e.casco = v[0].asString();
    e.cara = v[1].asString();
    e.traje = v[2].asString();
    e.nave = v[3].asString();
    e.x = v[4].asNumber();
    e.y = v[5].asNumber();
    e.p = v[6].asBool();
    e.item = v[7].asString();
    e.reb = v[8].asString();
    e.tur = v[9].asString();
    return e;
}

Especiales ListaEspeciales::clasico() { return {"e_ovni", "e_topgus", "e_trebol", "e_lucha"}; }
Especiales ListaEspeciales::terror() { return {"e_exorcista", "e_brujos", "e_vampiros", "e_jinete"}; }

engine::AmfValue ListaEspeciales::toAmf(const Especiales& e) {
    return engine::AmfValue::array({e[0], e[1], e[2], e[3]});
}

std::optional<Especiales> ListaEspeciales::fromAmf(const engine::AmfValue& v) {
    if (!v.isArray() || v.size() != 4) return std::nullopt;
    Especiales e;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!v[i].isString() || !Ids::esValido(v[i].asString())) return std::nullopt;
        e[i] = v[i].asString();
    }
    return e;
}

}  // namespace volt
