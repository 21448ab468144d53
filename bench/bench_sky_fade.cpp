// Drawing cost of a round frame while the sky changes: the old sky fades out over the new one for
// a second (24 steps), its gradients and bands translucent. The software renderer, at 1280 x 720
// and 1920 x 1080; each iteration draws one frame of the fade, the fade starting over when it ends.
// Reports the slowest frame drawn (worst_ms).
#include <benchmark/benchmark.h>

#include "BenchJuego.h"
#include "voltEscenario/arte/EscenarioBase.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>
#include <chrono>

namespace {

using bench::juego;

void BM_SkyFade(benchmark::State& state) {
    auto& j = juego("clasico", int(state.range(0)), int(state.range(1)));
    volt::Random::seed(1);
    j.arma("clasico");
    j.lanza(-45, 100);
    j.pasos(10);
    // The flight stands still: only the round's clock moves, a step's time per frame, so the fade
    // goes on while the rest of the picture stays as it is.
    auto& cielo = *j.juego->escenario->cielo();
    cielo.cambiaCielo();
    j.app.render();
    long fades = 1;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        volt::VoltEscenario::juggler().advanceTime(1.0 / 24);
        if (!cielo.cambiando()) {
            cielo.cambiaCielo();
            ++fades;
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        j.app.render();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["fades"] = double(fades);
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_SkyFade)->ArgNames({"w", "h"})->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace
