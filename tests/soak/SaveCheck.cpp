// volt-savecheck DATA_DIR: whether the save in a data folder is whole and belongs to its key, for the
// kill-at-write soak test. Prints "ok monedas=N metros=M comprados=K" (exit 0), or what is wrong
// (exit 1): a key file or save that does not decode, or a digest that does not hold.
#include <cstdio>
#include <string>

#include "data/ArchivoClave.h"
#include "data/ArchivoVolt.h"
#include "data/DataManager.h"
#include "engine/platform/Storage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: volt-savecheck DATA_DIR\n");
        return 2;
    }
    const engine::Storage st(argv[1], argv[1]);
    const auto clave = st.read(engine::StorageRoot::Data, volt::ArchivoClave::kNombre);
    std::string error;
    const auto k = clave.ok() ? volt::ArchivoClave::decodifica(*clave.bytes, &error) : std::nullopt;
    if (!k) {
        std::printf("bad key.dat: %s\n", clave.ok() ? error.c_str() : clave.error.c_str());
        return 1;
    }
    const auto save = st.read(engine::StorageRoot::Data, volt::ArchivoVolt::kNombre);
    const auto v = save.ok() ? volt::ArchivoVolt::decodifica(*save.bytes, &error) : std::nullopt;
    if (!v) {
        std::printf("bad volt.dat: %s\n", save.ok() ? error.c_str() : save.error.c_str());
        return 1;
    }
    if (volt::DataManager::digest(k->key, v->itemsComprados) != v->keyclv) {
        std::printf("bad volt.dat: the digest does not hold\n");
        return 1;
    }
    std::printf("ok monedas=%.0f metros=%.17g comprados=%zu\n", v->monedas, v->metrosTotales[0] + v->metrosTotales[1],
                v->itemsComprados.size());
    return 0;
}
