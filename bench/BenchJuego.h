#pragma once

// What the benchmarks of the game share: a headless round with the real art (classic unless a
// benchmark asks for another stage, on a 1280 x 720 screen unless it asks for another size), played
// from the first aim, and a count of the heap allocations made while `g_cuenta` is set (the counting
// allocation functions are defined in bench_flight.cpp).
#include "VoltMain.h"
#include "engine/display/Stage.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "voltTilin/RegistroJuegos.h"
#include "voltTilin/VoltClasico.h"
#include "voltTilin/arte/Arte.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

inline std::atomic<bool> g_cuenta{false};
inline std::atomic<long> g_allocs{0};

struct Juego {
    engine::App app;
    std::shared_ptr<volt::VoltEscenario> juego;
    std::string escenario;
    int ancho, alto; // the device screen in pixels

    explicit Juego(int w = 1280, int h = 720) : ancho(w), alto(h) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        volt::Random::seed(1);
        volt::VoltMain::configura(w, h);
        engine::AppConfig c;
        c.headless = true;
        c.outputWidth = w;
        c.outputHeight = h;
        c.stageWidth = float(volt::VoltMain::screenWidth);
        c.stageHeight = float(volt::VoltMain::screenHeight);
        app.init(c);
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        volt::Arte::setMediaDir((exe / "media").string());
        bool listo = false;
        volt::Arte::init([&] { listo = true; });
        while (!listo) app.step();
        arma("clasico");
    }
    ~Juego() {
        if (juego) {
            juego->dispose();
            juego->removeFromParent();
            juego.reset();
        }
        app.stage().removeChildren();
        volt::Arte::dispose();
    }
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    // Takes the present round down and starts a round of stage `e` ("clasico", "terror").
    void arma(const std::string& e) {
        if (juego) {
            juego->dispose();
            juego->removeFromParent();
            juego.reset();
        }
        escenario = e;
        juego = volt::RegistroJuegos::busca(e)->crea();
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

inline Juego& juego(const std::string& escenario = "clasico", int ancho = 1280, int alto = 720) {
    // Kept to the end of the process: the round must not be torn down after the engine's
    // thread-local event pools during the exit. Another screen size means another application.
    static Juego* j = nullptr;
    if (j && (j->ancho != ancho || j->alto != alto)) {
        delete j;
        j = nullptr;
    }
    if (!j) j = new Juego(ancho, alto);
    if (j->escenario != escenario) j->arma(escenario);
    return *j;
}

} // namespace bench
