#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/platform/AmfValue.h"

namespace volt {

// The eighteen cumulative achievement counters, nine per stage, kept in the order in which the save
// writes them. Counters are read and written by key ("ichiles", "ivoltt", ...).
class LogrosIndex {
public:
    static constexpr std::size_t kCuenta = 18;
    static const std::array<std::string_view, kCuenta>& claves();
    // The nine counters of the classic stage (all an older one-stage save has).
    static const std::array<std::string_view, 9>& clavesClasico();
    // The nine counters of the terror stage (reset when an older one-stage save is converted).
    static const std::array<std::string_view, 9>& clavesTerror();

    // 0 for a key that is not a counter.
    double get(std::string_view clave) const;
    // nullptr for a key that is not a counter.
    double* find(std::string_view clave);
    // False (and nothing changes) for a key that is not a counter.
    bool set(std::string_view clave, double valor);
    void reset() { valores_.fill(0.0); }

    // The save's anonymous object: all eighteen keys in order.
    engine::AmfValue toAmf() const;
    // Reads the counters from the save's object. Every key of `requeridas` must be present as a finite
    // number; other known keys default to 0 when absent. Unknown members are ignored.
    template <std::size_t N>
    static std::optional<LogrosIndex> fromAmf(const engine::AmfValue& v, const std::array<std::string_view, N>& requeridas);

    friend bool operator==(const LogrosIndex&, const LogrosIndex&) = default;

private:
    std::array<double, kCuenta> valores_{};
};

}  // namespace volt
