/*
 * Turns a save record into a run of AMF3 values and back. The values carry no names, so both
 * functions depend on the same positions. Reading decodes the whole run, picks the layout from the
 * fourth value, then passes the entries through small checking helpers and stops at the first bad
 * one with a reason. Nothing of a half-read record reaches the caller.
 */
#include "data/ArchivoVolt.h"

#include <cmath>

#include "data/Ids.h"
#include "engine/platform/Amf3.h"

namespace volt {

using engine::AmfValue;

namespace {

// Enforced on reading only: listaNumeros writes a list of any length, so both score lists must
// hold ten numbers before codifica, or decodifica refuses the result.
constexpr std::size_t kEntradasScore = 10;

AmfValue listaNumeros(const std::vector<double>& v) {
    AmfValue::Array a;
    a.reserve(v.size());
    for (double d : v) a.emplace_back(d);
    return AmfValue(std::move(a));
}

AmfValue listaTextos(const std::vector<std::string>& v) {
    AmfValue::Array a;
    a.reserve(v.size());
    for (const auto& s : v) a.emplace_back(s);
    return AmfValue(std::move(a));
}

// The type test comes first so that asNumber is reached only for numbers; NaN and infinities are
// rejected.
bool numeroFinito(const AmfValue& v) { return v.isNumber() && std::isfinite(v.asNumber()); }

std::optional<std::vector<double>> leeScores(const AmfValue& v) {
    if (!v.isArray() || v.size() != kEntradasScore) return std::nullopt;
    std::vector<double> r;
    for (const auto& e : v.asArray()) {
        if (!numeroFinito(e)) return std::nullopt;
        r.push_back(e.asNumber());
    }
    return r;
}

// One invalid id rejects the whole list. An empty list is valid, and order and duplicates are
// kept.
std::optional<std::vector<std::string>> leeIds(const AmfValue& v) {
    if (!v.isArray()) return std::nullopt;
    std::vector<std::string> r;
    r.reserve(v.size());
    for (const auto& e : v.asArray()) {
        if (!e.isString() || !Ids::esValido(e.asString())) return std::nullopt;
        r.push_back(e.asString());
    }
    return r;
}

// The classic entries: a wrong size is repaired by the store, anything else wrong breaks the file.
bool leeEquipoClasico(const AmfValue& v, std::optional<Equipo>& out) {
    if (!v.isArray()) return false;
    // Returning true with out still empty means "accepted, but absent"; false makes the caller
    // reject the file. An array of the right size that fromAmf refuses therefore fails, while one
    // that is a slot short passes.
    if (v.size() != Equipo::kSlots) return true;  // left empty: replaced by the default
    out = Equipo::fromAmf(v);
    return out.has_value();
}

bool leeEspecialesClasico(const AmfValue& v, std::optional<Especiales>& out) {
    if (!v.isArray()) return false;
    if (v.size() != 4) return true;
    out = ListaEspeciales::fromAmf(v);
    return out.has_value();
}

}  // namespace

std::vector<std::uint8_t> ArchivoVolt::codifica() const {
    // Index 0 is classic and index 1 is terror, matching the order of every two-element array in
    // the record.
    const Equipo defEquipo[2] = {Equipo::clasicoPorDefecto(), Equipo::terrorPorDefecto()};
    const Especiales defEsp[2] = {ListaEspeciales::clasico(), ListaEspeciales::terror()};
    AmfValue equipos = AmfValue::array();
    AmfValue especiales = AmfValue::array();
    AmfValue tablas = AmfValue::array();
    for (int i = 0; i < 2; ++i) {
        // A record read from the older layout has no terror entry, so converting it writes the
        // terror defaults here.
        equipos.push((itemsEquipados[i] ? *itemsEquipados[i] : defEquipo[i]).toAmf());
        especiales.push(ListaEspeciales::toAmf(espEquipados[i] ? *espEquipados[i] : defEsp[i]));
        tablas.push(listaNumeros(scores[i]));
    }
    std::vector<AmfValue> values;
    values.reserve(9);
    values.push_back(std::move(tablas));
    values.push_back(listaTextos(itemsComprados));
    values.push_back(std::move(equipos));
    values.push_back(std::move(especiales));
    values.push_back(listaTextos(logrosDesbloqueados));
    values.push_back(logrosIndex.toAmf());
    values.emplace_back(monedas);
    values.emplace_back(keyclv);
    values.push_back(AmfValue::array({metrosTotales[0], metrosTotales[1]}));
    return engine::Amf3::encodeSequence(values).bytes;
}

std::optional<ArchivoVolt> ArchivoVolt::decodifica(std::span<const std::uint8_t> bytes, std::string* error) {
    // Writes error only on failure; after a success the caller's string keeps its earlier text.
    auto fail = [&](std::string why) -> std::optional<ArchivoVolt> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const auto r = engine::Amf3::decodeSequence(bytes);
    if (!r.ok()) return fail(r.error);
    const auto& v = r.values;
    // Eight is the length of the shorter layout and makes v[0] to v[7] safe to index; the ninth
    // value is checked once the layout is known.
    if (v.size() < 8) return fail("expected at least 8 values, found " + std::to_string(v.size()));

    ArchivoVolt a;
    // Four specials in one flat list give size 4, while the current layout's two lists give size
    // 2. Any other size, such as 3, takes the current branch and is refused there.
    a.antiguo = v[3].isArray() && v[3].size() == 4;
    if (a.antiguo) {
        // Only the first list is read, so further ones are ignored, but an empty outer array must
        // be caught before indexing it.
        if (!v[0].isArray() || v[0].size() < 1) return fail("scores: expected a list of score lists");
        auto s = leeScores(v[0][0]);
        if (!s) return fail("scores: the classic list must hold 10 numbers");
        a.scores[0] = std::move(*s);
        if (!leeEquipoClasico(v[2], a.itemsEquipados[0])) return fail("_itemsEquipados: bad equipment array");
        // The size is already known to be 4 here, so the wrong-size tolerance for specials matters
        // only in the current layout.
        if (!leeEspecialesClasico(v[3], a.espEquipados[0])) return fail("_espEquipados: bad specials");
    } else {
        if (!v[0].isArray() || v[0].size() != 2) return fail("scores: expected 2 lists");
        for (std::size_t i = 0; i < 2; ++i) {
            auto s = leeScores(v[0][i]);
            if (!s) return fail("scores: each list must hold 10 numbers");
            a.scores[i] = std::move(*s);
        }
        if (!v[2].isArray() || v[2].size() != 2) return fail("_itemsEquipados: expected 2 arrays");
        if (!leeEquipoClasico(v[2][0], a.itemsEquipados[0])) return fail("_itemsEquipados: bad classic array");
        // Terror entries skip the lenient helpers: whatever fromAmf refuses fails the file, so
        // index 1 is filled in each current-layout record returned.
        a.itemsEquipados[1] = Equipo::fromAmf(v[2][1]);
        if (!a.itemsEquipados[1]) return fail("_itemsEquipados: bad terror array");
        if (!v[3].isArray() || v[3].size() != 2) return fail("_espEquipados: expected 2 lists");
        if (!leeEspecialesClasico(v[3][0], a.espEquipados[0])) return fail("_espEquipados: bad classic list");
        a.espEquipados[1] = ListaEspeciales::fromAmf(v[3][1]);
        if (!a.espEquipados[1]) return fail("_espEquipados: bad terror list");
    }

    auto items = leeIds(v[1]);
    if (!items) return fail("itemsComprados: expected a list of valid ids");
    a.itemsComprados = std::move(*items);
    auto logros = leeIds(v[4]);
    if (!logros) return fail("logrosDesbloqueados: expected a list of valid ids");
    a.logrosDesbloqueados = std::move(*logros);

    // Each layout is checked against its own list of counters.
    auto indice = a.antiguo ? LogrosIndex::fromAmf(v[5], LogrosIndex::clavesClasico())
                            : LogrosIndex::fromAmf(v[5], LogrosIndex::claves());
    if (!indice) return fail("logrosIndex: expected an object with a number for every counter");
    a.logrosIndex = *indice;
    if (!numeroFinito(v[6])) return fail("monedas: expected a number");
    a.monedas = v[6].asNumber();
    if (!v[7].isString()) return fail("keyclv: expected a string");
    a.keyclv = v[7].asString();

    // A current-layout file with eight values passes the first count check and fails here. An
    // older one keeps the zero totals, even if a ninth value is present.
    if (!a.antiguo) {
        if (v.size() < 9) return fail("metrosTotales missing");
        if (!v[8].isArray() || v[8].size() != 2 || !numeroFinito(v[8][0]) || !numeroFinito(v[8][1]))
            return fail("metrosTotales: expected 2 numbers");
        a.metrosTotales = {v[8][0].asNumber(), v[8][1].asNumber()};
    }
    return a;
}

}  // namespace volt
