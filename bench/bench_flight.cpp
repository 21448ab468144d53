// The flight step and a whole empty-field launch of the classic stage, on a headless application
// with the real art. Also counts heap allocations made inside the flight step.
#include <benchmark/benchmark.h>

#include "BenchJuego.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <unistd.h>

// The counting replacement of the global allocation functions pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    if (bench::g_cuenta.load(std::memory_order_relaxed)) bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using bench::g_allocs;
using bench::g_cuenta;
using bench::juego;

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
