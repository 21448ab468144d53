// Drawing cost of a real round frame: a seeded headless round with the full field, launched and
// flown for a number of frames, then the same frame drawn again and again by the software renderer
// (what screenshots and machines without a GPU use), at 1280 x 720 and 1920 x 1080. Reports the
// submissions and triangles of the frame. Arguments: screen width, height, frames flown after the
// launch (a few: near the ground; more: high up with the stars showing).
//
// VOLT_BENCH_SHOTS=DIR writes each benchmarked frame to DIR/round-WxH-F.png.
#include <benchmark/benchmark.h>

#include "BenchJuego.h"

#include <cstdlib>
#include <string>

namespace {

using bench::juego;

void BM_RoundFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1)), vuelo = int(state.range(2));
    auto& j = juego("clasico", w, h);
    // A fresh seeded game from the first aim, so every run draws the same frame.
    volt::Random::seed(1);
    j.arma("clasico");
    j.lanza(-45, 100);
    j.pasos(vuelo);
    if (j.juego->banestado != volt::VoltClasico::Vuelo) {
        state.SkipWithError("the flight ended before the frame to draw");
        return;
    }
    // Two frames first, as in a running game: pictures decode at their first draw, and what is cached
    // by then is drawn from the caches.
    j.app.render();
    j.app.render();
    if (const char* dir = std::getenv("VOLT_BENCH_SHOTS")) {
        const std::string file = std::string(dir) + "/round-" + std::to_string(w) + "x" + std::to_string(h) + "-" +
                                 std::to_string(vuelo) + ".png";
        j.app.screenshot(file);
    }
    for (auto _ : state) j.app.render();
    state.counters["submissions"] = j.app.renderer().stats().submissions;
    state.counters["triangles"] = j.app.renderer().stats().triangles;
}
BENCHMARK(BM_RoundFrame)
    ->ArgNames({"w", "h", "vuelo"})
    ->Args({1280, 720, 10})
    ->Args({1280, 720, 60})
    ->Args({1920, 1080, 10})
    ->Args({1920, 1080, 60})
    ->Unit(benchmark::kMillisecond);

} // namespace
