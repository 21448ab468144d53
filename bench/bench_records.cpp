// The achievement and high-score screens on a headless application with the real art,
// catalogues and a save store in a temporary folder: building each screen (the catalogue read from
// disk and every row built), a stage switch, and a frame of the tutorial's aiming lesson.
#include <benchmark/benchmark.h>

#include "VoltMain.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/display/Stage.h"
#include "engine/platform/App.h"
#include "engine/platform/Storage.h"
#include "util/Lenguaje.h"
#include "voltClasico/arte/Tutorial.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/pantallas/Logros.h"
#include "voltTilin/pantallas/Scores.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The application, the save folder and the data manager that the benchmarks below share. Building
// it loads the art, so it is done once, outside the timed loops.
struct Records {
    engine::App app;
    std::filesystem::path datos;
    std::unique_ptr<volt::DataManager> io;

    Records() {
        namespace fs = std::filesystem;
        // The last argument 0 keeps a driver that the environment already names. Both must be set
        // before app.init starts the platform.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        volt::VoltMain::configura(1280, 720);
        engine::AppConfig c;
        c.headless = true;
        c.stageWidth = float(volt::VoltMain::screenWidth);
        c.stageHeight = float(volt::VoltMain::screenHeight);
        app.init(c);
        // Found from the executable and not from the working directory, so the benchmark can be
        // started from anywhere. The /proc link ties it to Linux.
        const auto media = fs::read_symlink("/proc/self/exe").parent_path() / "media";
        volt::Arte::setMediaDir(media.string());
        bool listo = false;
        // The load reports its end through a callback, so the application is stepped until the
        // flag turns. The lambda refers to a local, which lives on because the constructor waits
        // here.
        volt::Arte::init([&] { listo = true; });
        while (!listo) app.step();
        // The flag is still true from the first load; without this the second wait would end at
        // once, before the stage's art is there.
        listo = false;
        volt::VoltEscenario::setEscenarioArte("clasico");
        volt::Arte::loadEscenario("clasico", [&] { listo = true; });
        while (!listo) app.step();

        // The process id keeps benchmarks that run at the same time out of each other's save data.
        datos = fs::temp_directory_path() / ("volt-bench-records-" + std::to_string(::getpid()));
        fs::create_directories(datos);
        // The storage gets the folder above the media, and the contexts below name the media
        // folder relative to it.
        auto storage = std::make_shared<const engine::Storage>(media.parent_path(), datos);
        volt::DataLoader::Contexto ctx;
        ctx.storage = storage;
        ctx.carpeta = media.filename().string();
        volt::DataLoader::configura(ctx);
        volt::Lenguaje::initLenguaje(ctx);
        volt::DataManager::Entorno e;
        e.storage = storage;
        e.carpetaMedia = ctx.carpeta;
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        io = std::make_unique<volt::DataManager>(std::move(e));
        // Part-way through a few chains, so that rows of every kind are built.
        for (const char* id : {"sc1s", "sc2s", "vuelos1", "ichiles1", "espacio", "st1s", "baba1"})
            io->getLogrosDesbloqueados().push_back(id);
        io->logrosIndex.set("ichiles", 137);
    }
    ~Records() {
        volt::DataLoader::configura({});
        std::filesystem::remove_all(datos);
    }
};

Records& records() {
    // Kept to the end of the process (see BenchJuego.h).
    static Records& r = *new Records;
    return r;
}

// The handle is dropped within the iteration, so letting the screen go is timed along with
// building it.
void BM_CreaLogros(benchmark::State& state) {
    auto& r = records();
    for (auto _ : state) benchmark::DoNotOptimize(volt::Logros::create(*r.io));
}
BENCHMARK(BM_CreaLogros)->Unit(benchmark::kMicrosecond);

void BM_LogrosCambiaEscenario(benchmark::State& state) {
    auto& r = records();
    auto l = volt::Logros::create(*r.io);
    bool terror = false;
    for (auto _ : state) {
        // Flipped before the call, so the first iteration shows "terror" and each later one asks
        // for the stage not shown last; repeating one name would not measure a switch.
        terror = !terror;
        l->muestra(terror ? "terror" : "clasico");
    }
}
BENCHMARK(BM_LogrosCambiaEscenario)->Unit(benchmark::kMicrosecond);

void BM_CreaScores(benchmark::State& state) {
    auto& r = records();
    for (auto _ : state) benchmark::DoNotOptimize(volt::Scores::create(*r.io));
}
BENCHMARK(BM_CreaScores)->Unit(benchmark::kMicrosecond);

void BM_TutorialFrame(benchmark::State& state) {
    auto& r = records();
    auto t = volt::Tutorial::create({});
    r.app.stage().addChild(t);
    t->reset();
    // Only the stage's clock is advanced, by one frame at 24 per second; the application's own
    // step and the drawing stay out of the figure.
    for (auto _ : state) r.app.stage().advanceTime(1.0 / 24);
    // The stage belongs to the shared fixture, so the lesson is taken off it again before other
    // benchmarks use it.
    t->dispose();
    t->removeFromParent();
}
BENCHMARK(BM_TutorialFrame)->Unit(benchmark::kMicrosecond);

} // namespace
