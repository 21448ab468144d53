/*
 * Keeps nine 32-bit counters in an array parallel to a list of nine key names, so the position of
 * a name in the list is the index of its value. Access by name goes through a linear search in
 * busca, while lee and escribe walk both arrays by position. Values coming from the save are
 * narrowed by entero first.
 */
#include "data/Contadores.h"

#include "data/LogrosIndex.h"
#include "util/EventLog.h"

#include <algorithm>

namespace volt {

Contadores Contadores::clasico(Valores valores) { return Contadores(LogrosIndex::clavesClasico(), valores); }
Contadores Contadores::terror(Valores valores) { return Contadores(LogrosIndex::clavesTerror(), valores); }

Contadores::Contadores(const Claves& claves, Valores valores) : claves_(&claves) {
    for (const auto& [clave, valor] : valores) set(clave, valor);
}

Contadores::Contadores(const Claves& claves, const LogrosIndex& indice) : claves_(&claves) { lee(indice); }

std::int32_t* Contadores::busca(std::string_view clave) {
    const auto it = std::find(claves_->begin(), claves_->end(), clave);
    return it == claves_->end() ? nullptr : &valores_[std::size_t(it - claves_->begin())];
}

const std::int32_t* Contadores::busca(std::string_view clave) const {
    return const_cast<Contadores*>(this)->busca(clave);
}

std::int32_t Contadores::get(std::string_view clave) const {
    const std::int32_t* p = busca(clave);
    return p ? *p : 0;
}

bool Contadores::set(std::string_view clave, std::int32_t valor) {
    std::int32_t* p = busca(clave);
    if (!p) return false;
    *p = valor;
    return true;
}

std::int32_t Contadores::entero(double guardado) {
    // The negated test also catches NaN, which a plain "less than zero" would let through to the
    // cast.
    if (!(guardado > 0)) return 0;
    // Converting an out-of-range double is undefined, so the limit comes before the cast. The cast
    // drops the fraction: 12.9 gives 12.
    if (guardado >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(guardado);
}

void Contadores::lee(const LogrosIndex& indice) {
    for (std::size_t i = 0; i < valores_.size(); ++i) valores_[i] = entero(indice.get((*claves_)[i]));
}

void Contadores::escribe(LogrosIndex& indice) const {
    for (std::size_t i = 0; i < valores_.size(); ++i) indice.set((*claves_)[i], valores_[i]);
}

std::string Contadores::json(std::span<const std::string_view> orden) const {
    std::string s = "{";
    for (const auto clave : orden) {
        const std::int32_t* p = busca(clave);
        if (!p) continue;
        // Looks at the text and not at the loop position, so a skipped first name leaves no
        // leading comma.
        if (s.size() > 1) s += ",";
        s += EventLog::quote(clave) + ":" + EventLog::number(*p);
    }
    return s + "}";
}

} // namespace volt
