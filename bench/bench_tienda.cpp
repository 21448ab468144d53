// The shop on a headless application with the real art, catalogues and a save store in a
// temporary folder: opening a category (the catalogue read from disk and its rows built, as
// every opening does), a whole showing of the shop, and the stage selection's crew panel.
#include <benchmark/benchmark.h>

#include "VoltMain.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/display/Stage.h"
#include "engine/platform/App.h"
#include "engine/platform/Storage.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/pantallas/Escenarios.h"
#include "voltTilin/pantallas/Tienda.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The application, the save data and one shop on the stage, shared by the benchmarks below. The
// screens reach their data through DataLoader and ServiciosUI, which are set up for the whole
// process, so this must exist before any screen is created.
struct Tiendas {
    engine::App app;
    std::filesystem::path datos;
    std::shared_ptr<volt::DataManager> io;
    std::shared_ptr<volt::Tienda> tienda;

    Tiendas() {
        namespace fs = std::filesystem;
        // A driver already named in the environment wins, because the last argument is 0.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        volt::VoltMain::configura(1280, 720);
        engine::AppConfig c;
        c.headless = true;
        c.stageWidth = float(volt::VoltMain::screenWidth);
        c.stageHeight = float(volt::VoltMain::screenHeight);
        app.init(c);
        const auto media = fs::read_symlink("/proc/self/exe").parent_path() / "media";
        volt::Arte::setMediaDir(media.string());
        bool listo = false;
        volt::Arte::init([&] { listo = true; });
        while (!listo) app.step();

        datos = fs::temp_directory_path() / ("volt-bench-tienda-" + std::to_string(::getpid()));
        fs::create_directories(datos);
        // The storage root is the folder above the media; ctx.carpeta then holds just the last
        // part of the media path.
        auto storage = std::make_shared<const engine::Storage>(media.parent_path(), datos);
        volt::DataLoader::Contexto ctx;
        ctx.storage = storage;
        ctx.carpeta = media.filename().string();
        // First of two passes: the data manager does not exist yet, so the context goes in without
        // it. The second pass below adds it.
        volt::DataLoader::configura(ctx);
        volt::Lenguaje::initLenguaje(ctx);
        volt::DataManager::Entorno e;
        e.storage = storage;
        e.carpetaMedia = ctx.carpeta;
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        io = std::make_shared<volt::DataManager>(std::move(e));
        ctx.io = io;
        volt::DataLoader::configura(ctx);
        volt::ServiciosUI::Ganchos g;
        // The hook captures this and hands out a bare pointer, so it may only be used while the
        // fixture lives. The sound hook does nothing, which keeps interface sounds out of the
        // timings.
        g.io = [this] { return io.get(); };
        g.playInterfaz = [](const std::string&) {};
        volt::ServiciosUI::setGanchos(g);
        // Created last, once the loader, the language and the hooks are in place.
        tienda = volt::Tienda::create();
        app.stage().addChild(tienda);
    }
    ~Tiendas() {
        // The hooks go first because they point into this object. The loader's context, which
        // shares the data manager, follows, and the folder is deleted last.
        volt::ServiciosUI::restablece();
        volt::DataLoader::configura({});
        std::filesystem::remove_all(datos);
    }
};

Tiendas& tiendas() {
    // Kept to the end of the process (see BenchJuego.h).
    static Tiendas& t = *new Tiendas;
    return t;
}

void BM_AbreCategoria(benchmark::State& state) {
    auto& t = tiendas();
    // The argument is an index into the category list. The benchmark is registered for 0 to 5, so
    // the list must have at least six entries.
    const std::string tipo = volt::Tienda::categorias()[std::size_t(state.range(0))];
    for (auto _ : state) {
        t.tienda->abreCategoria(tipo);
        // Going back lets the next iteration open the category afresh; its cost is part of the
        // figure.
        t.tienda->onBackButton();
    }
    state.SetLabel(tipo);
}
BENCHMARK(BM_AbreCategoria)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_ActualizaTienda(benchmark::State& state) {
    auto& t = tiendas();
    for (auto _ : state) t.tienda->actualiza();
}
BENCHMARK(BM_ActualizaTienda)->Unit(benchmark::kMicrosecond);

void BM_CreaTienda(benchmark::State& state) {
    // Called for its side effects alone: the new shops need the loader and the hooks, but are not
    // put on the stage.
    tiendas();
    for (auto _ : state) benchmark::DoNotOptimize(volt::Tienda::create());
}
BENCHMARK(BM_CreaTienda)->Unit(benchmark::kMicrosecond);

void BM_CreaEscenarios(benchmark::State& state) {
    // As above, only the process-wide setup is wanted here.
    tiendas();
    for (auto _ : state) {
        auto e = volt::Escenarios::create();
        e->actualizaEquipo();
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_CreaEscenarios)->Unit(benchmark::kMicrosecond);

} // namespace
