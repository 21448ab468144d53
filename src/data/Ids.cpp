/*
 * Checks ids character by character, refusing the empty one that the loop would pass.
 */
#include "data/Ids.h"

namespace volt {

bool Ids::esValido(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace volt
