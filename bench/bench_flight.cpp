// The flight step and a whole empty-field launch of the classic stage, on a headless application
// with the real art. Also counts heap allocations made inside the flight step.
#include <benchmark/benchmark.h>

#include "VoltMain.h"
#include "engine/display/Stage.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "voltTilin/VoltClasico.h"
#include "voltTilin/arte/Arte.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <unistd.h>

namespace {
std::atomic<bool> g_cuenta{false};
std::atomic<long> g_allocs{0};
} // namespace

// The counting replacement of the global allocation functions pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    if (g_cuenta.load(std::memory_order_relaxed)) g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Juego {
    engine::App app;
    std::shared_ptr<volt::VoltClasico> juego;

    Juego() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        volt::Random::seed(1);
        volt::VoltMain::configura(1280, 720);
        engine::AppConfig c;
        c.headless = true;
        c.stageWidth = float(volt::VoltMain::screenWidth);
        c.stageHeight = float(volt::VoltMain::screenHeight);
        app.init(c);
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        volt::Arte::setMediaDir((exe / "media").string());
        bool listo = false;
        volt::Arte::init([&] { listo = true; });
        while (!listo) app.step();
        juego = volt::VoltClasico::create();
        while (!juego->contenido()) app.step();
        app.stage().addChild(juego);
        juego->jugar();
        app.step();
    }

    void pasos(int n) {
        for (int i = 0; i < n; ++i) app.step();
    }
    // Aims and charges, then steps until the flight has started.
    void lanza(int grados, int fuerza) {
        const float x = float(volt::VoltMain::screenWidth) / 2, y = float(volt::VoltMain::screenHeight) / 2;
        app.injectTouch(engine::TouchPhase::Began, x, y);
        pasos((90 - grados) / 9);
        app.injectTouch(engine::TouchPhase::Ended, x, y);
        pasos(2);
        app.injectTouch(engine::TouchPhase::Began, x, y);
        pasos(fuerza / 5);
        app.injectTouch(engine::TouchPhase::Ended, x, y);
        while (juego->banestado != volt::VoltClasico::Vuelo) app.step();
    }
    // Steps until the next launch is waiting for the aim.
    void siguiente() {
        const auto inicio = volt::EventLog::count("launch_start");
        while (volt::EventLog::count("launch_start") == inicio) app.step();
    }
};

Juego& juego() {
    static Juego j;
    return j;
}

void BM_FlightStep(benchmark::State& state) {
    auto& j = juego();
    long frames = 0, conAllocs = 0, allocs = 0;
    // A previous run may have stopped between launches: start from the next aim.
    if (j.juego->banestado != volt::VoltClasico::Vuelo) {
        if (j.juego->banestado != volt::VoltClasico::Apuntando) j.siguiente();
        j.lanza(-45, 100);
    }
    for (auto _ : state) {
        if (j.juego->banestado != volt::VoltClasico::Vuelo) {
            state.PauseTiming();
            j.siguiente();
            j.lanza(-45, 100);
            state.ResumeTiming();
        }
        g_allocs = 0;
        g_cuenta = true;
        j.juego->onFrame();
        g_cuenta = false;
        // The last frame of a flight reports the end (a log line, the end animation): not counted.
        if (j.juego->banestado == volt::VoltClasico::Vuelo) {
            ++frames;
            allocs += g_allocs;
            if (g_allocs) ++conAllocs;
        }
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
    state.counters["frames_with_allocs"] = double(conAllocs);
}
BENCHMARK(BM_FlightStep);

void BM_EmptyFieldLaunch(benchmark::State& state) {
    auto& j = juego();
    if (j.juego->banestado != volt::VoltClasico::Apuntando) j.siguiente();
    long frames = 0;
    for (auto _ : state) {
        const auto f0 = j.app.frameCount();
        j.lanza(-18, 80);
        j.siguiente();
        frames += long(j.app.frameCount() - f0);
    }
    state.counters["frames_per_launch"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EmptyFieldLaunch)->Unit(benchmark::kMillisecond);

} // namespace
