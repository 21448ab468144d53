// Fuzz target: the save store starting on arbitrary files. The input is split into key.dat and
// volt.dat: the first two bytes (little endian) give the length of key.dat, 0xFFFF for no key file;
// the rest is volt.dat. No input may crash the store; whatever it leaves behind must be a save that
// decodes; and a save that decoded is never replaced without a copy of it: after the start either
// volt.dat is unchanged, or it keeps the same progress (a repair), or volt.dat.bad (a replacement) or
// volt1.dat (the conversion of an older layout) holds the original bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "data/ArchivoClave.h"
#include "data/ArchivoVolt.h"
#include "data/DataManager.h"
#include "engine/animation/Juggler.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"

namespace {

namespace fs = std::filesystem;
using engine::StorageRoot;
using Bytes = std::vector<std::uint8_t>;

std::shared_ptr<engine::Storage> carpeta() {
    static std::shared_ptr<engine::Storage> s = [] {
        // Every save is flushed to disk; a memory-backed folder keeps the runs fast.
        const fs::path base = fuzz::scratch("save");
        fs::create_directories(base / "install" / "media");
        fs::create_directories(base / "data");
        engine::NetworkInfo::setProvider([] {
            return std::optional<std::vector<engine::NetworkInterface>>(
                std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        });
        return std::make_shared<engine::Storage>(base / "install", base / "data");
    }();
    return s;
}

Bytes lee(const engine::Storage& st, const char* nombre) {
    auto r = st.read(StorageRoot::Data, nombre);
    return r.ok() ? *r.bytes : Bytes{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> all(data, size);
    (void)volt::ArchivoClave::decodifica(all);
    (void)volt::ArchivoVolt::decodifica(all);
    if (size < 2) return 0;
    const std::size_t largo = std::size_t(data[0]) | (std::size_t(data[1]) << 8);
    const bool hayClave = largo != 0xFFFF;
    const std::size_t corte = hayClave ? std::min(largo, size - 2) : 0;
    const Bytes clave(data + 2, data + 2 + corte);
    const Bytes save(data + 2 + corte, data + size);

    auto st = carpeta();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(st->dataDir(), ec)) fs::remove_all(e.path(), ec);
    if (hayClave) st->write(StorageRoot::Data, "key.dat", clave);
    st->write(StorageRoot::Data, "volt.dat", save);
    const auto original = volt::ArchivoVolt::decodifica(save);

    volt::DataManager::Entorno e;
    e.storage = st;
    e.juggler = std::make_shared<engine::Juggler>();
    int llamadas = 0;
    e.onError = [&](const std::string&, const std::string&) { ++llamadas; };
    e.onDesbloquea = [&] { ++llamadas; };
    e.onGuardadoFallido = [](const std::string&) { std::abort(); };  // the scratch folder is writable
    volt::DataManager io(std::move(e));

    if (original) {
        const Bytes ahora = lee(*st, "volt.dat");
        const auto leida = volt::ArchivoVolt::decodifica(ahora);
        const bool mismoProgreso = leida && leida->itemsComprados == original->itemsComprados &&
                                   leida->monedas == original->monedas && leida->scores == original->scores;
        if (ahora != save && !mismoProgreso && lee(*st, "volt.dat.bad") != save && lee(*st, "volt1.dat") != save)
            std::abort();
    }

    io.guardaScore(600, 10);
    const auto leido = st->read(StorageRoot::Data, "volt.dat");
    if (!leido.ok() || !volt::ArchivoVolt::decodifica(*leido.bytes)) std::abort();
    if (io.getScores()[0].size() != 10 || io.getScores()[1].size() != 10) std::abort();
    return 0;
}
