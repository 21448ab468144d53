// The set pieces of the specials of both stages on the real round: the cost of a running frame (the
// special's step with the round's clock and the field), the heap allocations made in it, and the
// software-rendered frame at 1280 x 720 in the middle of a set piece.
#include <benchmark/benchmark.h>

#include "BenchJuego.h"

#include "engine/platform/MainThreadQueue.h"
#include "moviles/Especial.h"
#include "voltEscenario/campo/Campo.h"

#include <map>
#include <string>

namespace {

using bench::g_allocs;
using bench::g_cuenta;
using bench::juego;

// The round of the stage the special `id` belongs to.
bench::Juego& juegoDe(const std::string& id) { return juego(volt::RegistroEspeciales::busca(id)->escenario); }

// The special `id` with its art, ready to be caught by the bench round (built once per id and round).
std::shared_ptr<volt::Especial> especial(const std::string& id) {
    static std::map<std::string, std::pair<const void*, std::shared_ptr<volt::Especial>>> hechos;
    auto& j = juegoDe(id);
    auto& [ronda, e] = hechos[id];
    if (e && ronda == j.juego.get()) return e;
    ronda = j.juego.get();
    e = volt::RegistroEspeciales::busca(id)->crea();
    volt::Arte::assets().loadQueueNow();
    engine::MainThreadQueue::instance().drain();
    e->atlas = volt::Arte::assets().getTextureAtlas(e->nombreAtlas());
    e->setContexto(j.juego->contexto());
    const auto etapa = j.escenario == "terror" ? volt::EtapaCampo::Terror : volt::EtapaCampo::Clasico;
    e->yor = volt::Campo::alturaEspecial(etapa, e->subtipo, volt::VoltMain::screenHeight,
                                         j.juego->centroy);
    return e;
}

// Launches if needed and lets the vehicle catch the special; returns once its set piece runs.
void atrapa(const std::string& id) {
    auto e = especial(id);
    auto& j = juegoDe(id);
    if (j.juego->banestado != volt::VoltClasico::Vuelo) {
        if (j.juego->banestado != volt::VoltClasico::Apuntando) j.siguiente();
        j.lanza(-45, 100);
    }
    e->setY(float(e->yor + j.juego->origeny));
    j.juego->introEspecial(*e);
    while (j.juego->banestado != volt::VoltClasico::Especial) j.app.step();
}

void BM_SpecialFrame(benchmark::State& state, const std::string& id) {
    auto& j = juegoDe(id);
    long frames = 0, conAllocs = 0, allocs = 0;
    for (auto _ : state) {
        if (j.juego->banestado != volt::VoltClasico::Especial) {
            state.PauseTiming();
            atrapa(id);
            state.ResumeTiming();
        }
        g_allocs = 0;
        g_cuenta = true;
        j.app.step();
        g_cuenta = false;
        // The last frame starts the fade (its tween): counted apart from the running frames.
        if (j.juego->banestado == volt::VoltClasico::Especial) {
            ++frames;
            allocs += g_allocs;
            if (g_allocs) ++conAllocs;
        }
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
    state.counters["frames_with_allocs"] = double(conAllocs);
    state.counters["running_frames"] = double(frames);
}

// A frame drawn by the software renderer, `cuadros` running frames into the set piece.
void BM_SpecialSoftwareFrame(benchmark::State& state, const std::string& id, int cuadros) {
    auto& j = juegoDe(id);
    atrapa(id);
    for (int i = 0; i < cuadros && j.juego->banestado == volt::VoltClasico::Especial; ++i) j.app.step();
    for (auto _ : state) j.app.render();
    while (j.juego->banestado != volt::VoltClasico::Vuelo) j.app.step();
}

const bool registrados = [] {
    for (const char* id : {"e_ovni", "e_topgus", "e_trebol", "e_lucha", "e_fuerza", "e_corre", "e_umbra", "e_papel",
                           "e_puerco", "e_satelite", "e_fantasmas", "e_rock", "e_zombi"}) {
        benchmark::RegisterBenchmark((std::string("BM_SpecialFrame/") + id).c_str(),
                                     [id](benchmark::State& s) { BM_SpecialFrame(s, id); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (auto caso : {std::pair{"e_papel", 60}, std::pair{"e_puerco", 30}, std::pair{"e_trebol", 50},
                      std::pair{"e_umbra", 20}, std::pair{"e_rock", 70}, std::pair{"e_zombi", 100},
                      std::pair{"e_fantasmas", 60}}) {
        // Named copies: clang does not capture structured bindings.
        const char* id = caso.first;
        const int cuadros = caso.second;
        benchmark::RegisterBenchmark((std::string("BM_SpecialSoftwareFrame/") + id).c_str(),
                                     [id, cuadros](benchmark::State& s) { BM_SpecialSoftwareFrame(s, id, cuadros); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
