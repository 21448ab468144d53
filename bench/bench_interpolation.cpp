// What drawing between steps costs: a classic round in flight with its field of pickups, the whole
// stage walked and its triangles generated (into a recording, so no pixels are filled and the
// difference is the display list's own work) at the stepped state, and half-way between two steps
// (every object the last step moved drawn interpolated); and a flight step with and without the
// previous states kept.
#include "BenchJuego.h"

#include "engine/display/Interpolation.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

bench::Juego& enVuelo() {
    auto& j = bench::juego();
    if (j.juego->banestado != volt::VoltClasico::Vuelo) {
        // A launch waiting for its aim (a launch that was flying ends first).
        if (j.juego->banestado != volt::VoltClasico::Apuntando) j.siguiente();
        j.lanza(-36, 100);
        j.pasos(30);
    }
    return j;
}

void dibuja(benchmark::State& state, float blend) {
    auto& j = enVuelo();
    // One step keeping the previous states: what it moved is what a present between steps blends.
    j.app.setInterpolation(true);
    j.app.step();
    engine::Renderer& r = j.app.renderer();
    std::vector<engine::Renderer::Batch> batches;
    batches.reserve(256);
    std::uint32_t blended = 0;
    for (auto _ : state) {
        batches.clear();
        engine::Interpolation::setBlend(blend);
        engine::Interpolation::resetBlendedDraws();
        r.beginRecording(&batches);
        j.app.stage().render(r, j.app.viewMatrix(), 1);
        r.endRecording();
        engine::Interpolation::setBlend(1);
        blended = engine::Interpolation::blendedDraws();
        benchmark::DoNotOptimize(batches.data());
    }
    std::size_t vertices = 0;
    for (const auto& b : batches) vertices += b.vertices.size();
    state.counters["blended"] = double(blended);
    state.counters["vertices"] = double(vertices);
}

void BM_RoundDrawStepped(benchmark::State& state) { dibuja(state, 1); }
void BM_RoundDrawBetweenSteps(benchmark::State& state) { dibuja(state, 0.5f); }

// A flight step with the previous states kept (the window's default) and without.
void paso(benchmark::State& state, bool guarda) {
    auto& j = enVuelo();
    j.app.setInterpolation(guarda);
    for (auto _ : state) {
        if (j.juego->banestado != volt::VoltClasico::Vuelo) {
            state.PauseTiming();
            enVuelo();
            state.ResumeTiming();
        }
        j.app.step();
    }
    j.app.setInterpolation(true);
}

void BM_FlightStepKeepingPreviousStates(benchmark::State& state) { paso(state, true); }
void BM_FlightStepWithoutPreviousStates(benchmark::State& state) { paso(state, false); }

BENCHMARK(BM_FlightStepKeepingPreviousStates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlightStepWithoutPreviousStates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundDrawStepped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundDrawBetweenSteps)->Unit(benchmark::kMicrosecond);

} // namespace
