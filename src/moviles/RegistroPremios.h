#pragma once

#include "moviles/Premio.h"
#include "util/Registro.h"

#include <functional>
#include <string_view>

namespace volt {

// How the field makes a pickup named in its sets, keyed by the class name the event log reports
// ("Chile", "RanaAzul" ...).
struct EntradaPremio {
    std::function<PremioPtr()> crea;
    // The stage counter it adds to when taken ("ichiles" ...); empty: it counts nothing.
    std::string_view contador;
};

using RegistroPremios = Registro<struct PremioTag, EntradaPremio>;

} // namespace volt
