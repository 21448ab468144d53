/*
 * Keeps the counters in an array parallel to kClaves: a key's position there is its value's
 * position in valores_. Access by key goes through a linear search, while the conversions to and
 * from the save walk the table by index. Reading fills a fresh object and hands it over only once
 * the checks have passed, so bad input never yields half-read counters.
 */
#include "data/LogrosIndex.h"

#include <algorithm>
#include <cmath>

namespace volt {

namespace {
// Reordering this table changes the order toAmf writes. The two stage lists below repeat its
// halves and must be kept in step.
constexpr std::array<std::string_view, LogrosIndex::kCuenta> kClaves = {
    "ichiles", "ielotes", "inubes", "icactus", "iovni", "itrebol", "itopgus", "ilucha", "ivolt",
    "ifantasmas", "iarana", "ibaba", "irana", "iexorcista", "ibrujos", "ivampiros", "ijinete", "ivoltt",
};
constexpr std::array<std::string_view, 9> kClavesClasico = {
    "ichiles", "ielotes", "inubes", "icactus", "iovni", "itrebol", "itopgus", "ilucha", "ivolt",
};
constexpr std::array<std::string_view, 9> kClavesTerror = {
    "ifantasmas", "iarana", "ibaba", "irana", "iexorcista", "ibrujos", "ivampiros", "ijinete", "ivoltt",
};

// Exact match: "icactus" gives 3, "iarana" gives 10, an unknown key nullopt.
std::optional<std::size_t> indiceDe(std::string_view clave) {
    const auto it = std::find(kClaves.begin(), kClaves.end(), clave);
    if (it == kClaves.end()) return std::nullopt;
    return static_cast<std::size_t>(it - kClaves.begin());
}
}  // namespace

const std::array<std::string_view, LogrosIndex::kCuenta>& LogrosIndex::claves() { return kClaves; }
const std::array<std::string_view, 9>& LogrosIndex::clavesClasico() { return kClavesClasico; }
const std::array<std::string_view, 9>& LogrosIndex::clavesTerror() { return kClavesTerror; }

double LogrosIndex::get(std::string_view clave) const {
    const auto i = indiceDe(clave);
    return i ? valores_[*i] : 0.0;
}

// The pointer leads into valores_, so writing through it changes the counter; it must not outlive
// this object.
double* LogrosIndex::find(std::string_view clave) {
    const auto i = indiceDe(clave);
    return i ? &valores_[*i] : nullptr;
}

bool LogrosIndex::set(std::string_view clave, double valor) {
    double* p = find(clave);
    if (!p) return false;
    *p = valor;
    return true;
}

engine::AmfValue LogrosIndex::toAmf() const {
    engine::AmfValue::Object o;
    o.reserve(kCuenta);
    for (std::size_t i = 0; i < kCuenta; ++i) o.emplace_back(std::string(kClaves[i]), engine::AmfValue(valores_[i]));
    return engine::AmfValue(std::move(o));
}

template <std::size_t N>
std::optional<LogrosIndex> LogrosIndex::fromAmf(const engine::AmfValue& v, const std::array<std::string_view, N>& requeridas) {
    if (!v.isObject()) return std::nullopt;
    LogrosIndex r;
    for (std::size_t i = 0; i < kCuenta; ++i) {
        const engine::AmfValue* m = v.find(kClaves[i]);
        // With clavesClasico, a missing "iarana" stays 0 but a missing "ichiles" fails the read.
        // An optional key that is present must still hold a finite number.
        const bool requerida = std::find(requeridas.begin(), requeridas.end(), kClaves[i]) != requeridas.end();
        if (!m) {
            if (requerida) return std::nullopt;
            continue;
        }
        if (!m->isNumber() || !std::isfinite(m->asNumber())) return std::nullopt;
        r.valores_[i] = m->asNumber();
    }
    return r;
}

// The template's body is visible only in this file, so each list size in use needs an
// instantiation here.
template std::optional<LogrosIndex> LogrosIndex::fromAmf<9>(const engine::AmfValue&, const std::array<std::string_view, 9>&);
template std::optional<LogrosIndex> LogrosIndex::fromAmf<18>(const engine::AmfValue&, const std::array<std::string_view, 18>&);

}  // namespace volt
