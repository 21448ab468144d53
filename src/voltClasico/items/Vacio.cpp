/*
 * Registers a factory for Vacio under its class name during static initialisation.
 */
#include "voltClasico/items/Vacio.h"

#include "moviles/RegistroPremios.h"

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPremios::registra("Vacio", {[] { return Vacio::create(); }, ""});

} // namespace volt
