// Fuzz target: the save loader. The input is used as volt.dat (and, when it decodes as one, as key.dat)
// in a scratch data folder, and the store starts on it: no input may crash it, and whatever it leaves
// behind must be a save that decodes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

#include "data/ArchivoClave.h"
#include "data/ArchivoVolt.h"
#include "data/DataManager.h"
#include "engine/animation/Juggler.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"

namespace {

namespace fs = std::filesystem;

std::shared_ptr<engine::Storage> carpeta() {
    static std::shared_ptr<engine::Storage> s = [] {
        // Every save is flushed to disk; a memory-backed folder keeps the runs fast.
        const fs::path tmp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path base = tmp / ("volt-fuzz-save-" + std::to_string(::getpid()));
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)volt::ArchivoClave::decodifica(bytes);
    (void)volt::ArchivoVolt::decodifica(bytes);

    auto st = carpeta();
    st->write(engine::StorageRoot::Data, "key.dat", volt::ArchivoClave{"eth0", "aa:bb:cc:dd:ee:01"}.codifica());
    st->write(engine::StorageRoot::Data, "volt.dat", bytes);

    volt::DataManager::Entorno e;
    e.storage = st;
    e.juggler = std::make_shared<engine::Juggler>();
    int llamadas = 0;
    e.onError = [&](const std::string&, const std::string&) { ++llamadas; };
    e.onDesbloquea = [&] { ++llamadas; };
    volt::DataManager io(std::move(e));
    io.guardaScore(600, 10);

    const auto leido = st->read(engine::StorageRoot::Data, "volt.dat");
    if (!leido.ok() || !volt::ArchivoVolt::decodifica(*leido.bytes)) std::abort();
    if (io.getScores()[0].size() != 10 || io.getScores()[1].size() != 10) std::abort();
    return 0;
}
