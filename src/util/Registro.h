#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

// A table of things chosen by id (screens, pickups, specials). Each entry is registered from the
// file of its own class, one line, by initialising a file-level constant:
//
//     const bool registrado = RegistroPantallas::registra("opciones", {...});
//
// `Tag` keeps registries with the same entry type apart. Look-ups are by exact id; ids() lists them
// in name order.
template <class Tag, class Entrada>
class Registro {
public:
    static bool registra(std::string id, Entrada entrada) {
        entradas().insert_or_assign(std::move(id), std::move(entrada));
        return true;
    }
    // The entry registered under `id`, or null.
    static const Entrada* busca(std::string_view id) {
        auto& m = entradas();
        auto it = m.find(id);
        return it == m.end() ? nullptr : &it->second;
    }
    static std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const auto& [id, e] : entradas()) out.push_back(id);
        return out;
    }

private:
    // Built on first use, so that registrations from any file's initialisers find it ready.
    static std::map<std::string, Entrada, std::less<>>& entradas() {
        static std::map<std::string, Entrada, std::less<>> m;
        return m;
    }
};

} // namespace volt
