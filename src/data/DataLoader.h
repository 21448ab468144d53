#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Registros.h"
#include "engine/platform/AmfValue.h"
#include "engine/platform/Storage.h"

namespace volt {

class DataManager;

// Reads the shipped catalogues: "media/" + name [+ "_" + stage for the six shop catalogues]
// [+ "_en" unless the device prefers Spanish] + ".dat", one AMF3 array of records each. Nothing is
// cached: every call reads the file and returns new records.
//
// The loader works on a context: the install storage, the current stage and the save store (which
// may not exist yet). The application sets one context for the run (configura); the functions
// without a context argument use it.
class DataLoader {
public:
    struct Contexto {
        std::shared_ptr<const engine::Storage> storage;  // its Install root holds `carpeta`
        std::string carpeta = "media";                   // folder of the catalogues inside Install
        std::function<std::string()> escenarioActual;    // empty: "clasico"
        std::weak_ptr<const DataManager> io;             // expired: no owned or equipped marks
    };

    static void configura(Contexto contexto);
    static const Contexto& contexto();

    // "" for Spanish, "_en" for every other language: from the first preferred language, fixed at the
    // first use (reiniciaIdioma forgets it, for tests and a language switch).
    static const std::string& sufijoIdioma();
    static void reiniciaIdioma();

    // The name of the file of a catalogue below the install root, e.g. "media/naves_terror_en.dat";
    // nullopt for a name that is not a valid id.
    static std::optional<std::string> archivo(std::string_view name, const Contexto& ctx);

    // The records as read, with `indice`, `comprado` and `equipado` added for the six shop catalogues
    // when the store exists. A missing or unreadable file gives an empty list (and a message on stderr).
    static engine::AmfValue::Array loadData(std::string_view name);
    static engine::AmfValue::Array loadData(std::string_view name, const Contexto& ctx);

    // Typed views of the same records. Records whose id is not a valid id are left out.
    static std::vector<ItemCatalogo> loadItems(std::string_view name);
    static std::vector<ItemCatalogo> loadItems(std::string_view name, const Contexto& ctx);
    static std::vector<Logro> loadLogros(std::string_view name);
    static std::vector<Logro> loadLogros(std::string_view name, const Contexto& ctx);
    static std::vector<Precio> loadPrecios(const Contexto& ctx);  // "bug"

    static bool esCatalogoDeTienda(std::string_view name);
};

}  // namespace volt
