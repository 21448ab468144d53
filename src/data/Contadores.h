#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace volt {

class LogrosIndex;

// The nine lifetime counters of one stage ("ichiles" ... or "ifantasmas" ...), keyed by the save's
// counter names: what the round controller counts during a game, the field's pickups add to, the
// end-of-game evaluation reads and the save stores.
class Contadores {
public:
    using Claves = std::array<std::string_view, 9>;
    using Valores = std::initializer_list<std::pair<std::string_view, std::int32_t>>;

    // The classic and the terror stage's counters, all 0 but for `valores` (unknown names ignored).
    static Contadores clasico(Valores valores = {});
    static Contadores terror(Valores valores = {});

    // One of LogrosIndex's stage key lists; it must outlive the counters.
    explicit Contadores(const Claves& claves, Valores valores = {});
    // The stored values of the save's counters (see lee).
    Contadores(const Claves& claves, const LogrosIndex& indice);

    const Claves& claves() const { return *claves_; }
    // The counter named `clave`, or null when it is not one of this stage's.
    std::int32_t* busca(std::string_view clave);
    const std::int32_t* busca(std::string_view clave) const;
    // 0 for a name that is not one of this stage's.
    std::int32_t get(std::string_view clave) const;
    // False (and nothing changes) for a name that is not one of this stage's.
    bool set(std::string_view clave, std::int32_t valor);

    // Takes the stored values (clamped to whole 32-bit counts, see entero).
    void lee(const LogrosIndex& indice);
    // Writes the nine values into the save's counters.
    void escribe(LogrosIndex& indice) const;
    // A stored counter as a 32-bit count: clamped, NaN and negatives give 0.
    static std::int32_t entero(double guardado);

    // {"ichiles":120,...} with the names of `orden` in that order (names not of this stage skipped);
    // without `orden`, in the stage's key order.
    std::string json(std::span<const std::string_view> orden) const;
    std::string json() const { return json(*claves_); }

    friend bool operator==(const Contadores& a, const Contadores& b) {
        return *a.claves_ == *b.claves_ && a.valores_ == b.valores_;
    }

private:
    const Claves* claves_;
    std::array<std::int32_t, 9> valores_{};
};

} // namespace volt
