// No frame of a game touches the heap once the round is set up: flights with pickups, the turbines,
// the launch board between launches, a special's set piece, the pause, sounds (silent ones, and
// ones a real mixer plays), tweens and the event log, in both stages. The whole application runs in
// this process on the headless clock, with every allocation counted.
#include "VoltMain.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "runner/HeadlessRunner.h"
#include "runner/Script.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Arte.h"

#include "ContadorAllocs.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <new>
#include <sstream>
#include <string>

namespace {

// One launch: aim, charge, then hold the finger in flight (the turbines, once fitted) and let go.
std::string lanzamiento(int grados, const std::string& alEmpezar = "") {
    std::ostringstream s;
    s << "wait launch_start\n" << alEmpezar << "frames 2\ndown 640 360\nframes " << (90 - grados) / 9 << "\nup 640 360\nframes 2\n"
      << "down 640 360\nframes 20\nup 640 360\nframes 40\ndown 640 360\nframes 30\nup 640 360\n";
    return s.str();
}

// A launch at full force; `turbinas` frames after the kick a hold fires the turbines (0: none).
std::string aFondo(int grados, int turbinas, const std::string& alEmpezar = "") {
    std::string s = "wait launch_start\n" + alEmpezar + "frames 2\ndown 640 360\nframes " +
                    std::to_string((90 - grados) / 9) + "\nup 640 360\nframes 2\ndown 640 360\nframes 20\nup 640 360\n";
    if (turbinas) s += "frames " + std::to_string(turbinas) + "\ndown 640 360\nframes 30\nup 640 360\n";
    return s;
}

const std::string kPausa = "frames 5\nback\nframes 10\nback\nframes 5\n";

// Three launches; the third starts with a pause and a resume by the back key.
std::string tresLanzamientos() {
    return lanzamiento(36) + lanzamiento(45) + lanzamiento(54, kPausa) + "frames 60\n";
}
// Three launches at full force, high ones with the turbines, low and long: the seeds below catch a
// special on the way.
std::string conEspecial() {
    return aFondo(-45, 20) + aFondo(-27, 0) + aFondo(-72, 25, kPausa) + "wait launch_end\nframes 60\n";
}

struct Partida {
    const char* nombre;
    const char* escenario;
    int semilla;
    std::string (*guion)();
    bool especial; // the seed catches a special
    bool mezclador; // sounds go through a real mixer (SDL's disk driver, as fast as it can write)
};

struct Juego {
    // A file sink: its stream buffer has a fixed size, so writing allocates nothing of its own.
    std::filesystem::path logPath =
        std::filesystem::temp_directory_path() / ("volt-alloc-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::path audioPath =
        std::filesystem::temp_directory_path() / ("volt-alloc-" + std::to_string(::getpid()) + ".raw");
    std::ofstream log{logPath};
    engine::App app;

    std::string eventos() {
        log.flush();
        std::ifstream in(logPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    explicit Juego(const Partida& p) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (p.mezclador) {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", audioPath.c_str(), 1);
            setenv("SDL_DISKAUDIODELAY", "0", 1);
        } else {
            // As the headless runner plays: no audio device, every sound silent.
            engine::AudioDevice::instance().setSwitchedOff(true);
        }
        volt::EventLog::reset();
        volt::EventLog::setSink(&log);
        volt::Random::seed(std::uint64_t(p.semilla));
        volt::VoltMain::configura(1280, 720);
        engine::AppConfig c;
        c.headless = true;
        c.stageWidth = float(volt::VoltMain::screenWidth);
        c.stageHeight = float(volt::VoltMain::screenHeight);
        std::string error;
        EXPECT_TRUE(app.init(c, &error)) << error;
        volt::EventLog::setFrameSource([this] { return app.frameCount(); });
        volt::Arte::setMediaDir(VOLT_MEDIA_BUILD_DIR);
    }
    ~Juego() {
        app.stage().removeChildren();
        volt::Arte::dispose();
        engine::AudioDevice::instance().close();
        engine::AudioDevice::instance().setSwitchedOff(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        volt::EventLog::setSink(nullptr);
        volt::EventLog::setFrameSource(nullptr);
        std::filesystem::remove(logPath);
        std::filesystem::remove(audioPath);
    }
};

// What each counted frame was doing, read back from the event log: in flight (kick to the end of
// the launch), on the launch board (from there to the next launch), in a special's set piece, paused,
// with the turbines firing, and the frames of a pickup.
struct Tipos {
    std::map<std::string, long> frames, allocs;
    void cuenta(const std::string& tipo, long n) {
        ++frames[tipo];
        allocs[tipo] += n;
    }
    std::string texto() const {
        std::string t;
        for (const auto& [tipo, n] : frames)
            t += " " + tipo + " " + std::to_string(allocs.at(tipo)) + "/" + std::to_string(n);
        return t;
    }
};

Tipos clasifica(const std::string& eventos, const std::map<std::uint64_t, long>& porFrame) {
    // The state at the start of each frame number, from the events logged in the frames before.
    std::map<std::uint64_t, nlohmann::json> log;
    std::vector<nlohmann::json> lista;
    std::istringstream in(eventos);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lista.push_back(nlohmann::json::parse(line));
    Tipos t;
    bool vuelo = false, tablero = false, especial = false, pausa = false, turbinas = false;
    std::size_t e = 0;
    for (const auto& [frame, n] : porFrame) {
        // What the frame's own events say counts for it too (the frame a pause ends, say).
        bool pickup = false, especialAqui = false, pausaAqui = false, turbinasAqui = false;
        for (; e < lista.size() && lista[e].value("frame", 0ull) <= frame; ++e) {
            const auto& ev = lista[e];
            const std::string nombre = ev.value("event", "");
            const bool aqui = ev.value("frame", 0ull) == frame;
            if (nombre == "kick") vuelo = true, tablero = false;
            else if (nombre == "launch_end") vuelo = false, tablero = true, turbinas = false;
            else if (nombre == "launch_start") tablero = false;
            else if (nombre == "special_start") especial = true, especialAqui = aqui;
            else if (nombre == "special_end") especial = false, especialAqui = aqui;
            else if (nombre == "pause") pausa = ev.value("paused", false), pausaAqui = aqui;
            else if (nombre == "pickup") pickup = pickup || aqui;
            else if (nombre == "turbines") turbinas = ev.value("state", "") == "on", turbinasAqui = aqui;
        }
        if (pausa || pausaAqui) t.cuenta("pause", n);
        else if (especial || especialAqui) t.cuenta("special", n);
        else if (pickup) t.cuenta("pickup", n);
        else if (turbinas || turbinasAqui) t.cuenta("turbines", n);
        else if (vuelo) t.cuenta("flight", n);
        else if (tablero) t.cuenta("board", n);
        else t.cuenta("aim", n);
    }
    return t;
}

void PrintTo(const Partida& p, std::ostream* os) { *os << p.nombre; }

class FrameAllocations : public ::testing::TestWithParam<Partida> {};

} // namespace

TEST_P(FrameAllocations, NoFrameOfARoundAllocates) {
    if (!VOLT_CUENTA_ALLOCS) GTEST_SKIP() << "allocations are counted in the normal build";
    const Partida& p = GetParam();
    Juego j(p);
    const auto data = std::filesystem::temp_directory_path() / ("volt-alloc-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    volt::MainGame::Opciones o;
    o.dataDir = data.string();
    o.autoStart = p.escenario;
    std::string error;
    auto script = volt::Script::parse(p.guion(), error);
    ASSERT_TRUE(script) << error;

    long counted = 0, frames = 0;
    std::map<std::uint64_t, long> byFrame, everyFrame;
    // The frames in which a special's set piece began (the end of its intro), counted like every
    // other frame: the set pieces are built with the round's art, before the first launch.
    std::map<std::uint64_t, long> setPieces;
    const auto estado = [] {
        auto* juego = volt::MainGame::main ? volt::MainGame::main->juego() : nullptr;
        return juego ? juego->banestado : -1;
    };
    std::int32_t estadoAntes = -1;
    {
        volt::VoltMain root(j.app, VOLT_MEDIA_BUILD_DIR, o);
        volt::HeadlessRunner runner(j.app, std::move(*script), 20000);
        long before = 0;
        // Frames count from the first launch (the round's set-up and loading are done by then) to
        // the end of the last one.
        runner.setFrameObserver([&](bool beforeFrame) {
            const bool inRound = volt::EventLog::count("launch_start") >= 1 && volt::EventLog::count("launch_end") < 3;
            if (beforeFrame) {
                if (g_traces && inRound) std::fprintf(stderr, "==== frame %llu\n", (unsigned long long)j.app.frameCount() + 1);
                estadoAntes = estado();
                before = g_allocations.load();
                g_counting = inRound;
                return;
            }
            g_counting = false;
            if (!inRound) return;
            long n = g_allocations.load() - before;
            if (estadoAntes == volt::VoltEscenario::EspecialIntro && estado() == volt::VoltEscenario::Especial)
                setPieces[j.app.frameCount()] = n;
            ++frames;
            everyFrame[j.app.frameCount()] = n;
            if (n) byFrame[j.app.frameCount()] = n;
            counted += n;
        });
        ASSERT_EQ(runner.run(error), 0) << error;
        j.app.stage().removeChildren();
    }
    std::filesystem::remove_all(data);

    const std::string eventos = j.eventos();
    EXPECT_EQ(volt::EventLog::count("launch_end"), 3u) << eventos;
    EXPECT_GT(volt::EventLog::count("pickup"), 0u);
    EXPECT_GT(volt::EventLog::count("turbines"), 0u);
    EXPECT_EQ(volt::EventLog::count("pause"), 2u);
    if (p.especial) {
        EXPECT_GT(volt::EventLog::count("special_end"), 0u) << "the seed no longer catches a special";
        EXPECT_FALSE(setPieces.empty());
    }
    if (p.mezclador) {
        EXPECT_TRUE(engine::AudioDevice::instance().isOpen()) << engine::AudioDevice::instance().error();
    }
    EXPECT_GT(frames, 200);
    // Allocations / frames of each kind, for the record.
    const Tipos tipos = clasifica(eventos, everyFrame);
    std::string montajes;
    for (auto& [f, n] : setPieces) montajes += " frame " + std::to_string(f) + ": " + std::to_string(n);
    std::printf("allocations/frames:%s%s%s\n", tipos.texto().c_str(), setPieces.empty() ? "" : "; set pieces began:",
                montajes.c_str());
    std::string which;
    for (auto& [f, n] : byFrame) which += " frame " + std::to_string(f) + ": " + std::to_string(n) + ";";
    EXPECT_EQ(counted, 0) << "allocations in " << byFrame.size() << " of " << frames << " frames:" << which
                          << "\nby kind:" << tipos.texto();
}

INSTANTIATE_TEST_SUITE_P(
    Partidas, FrameAllocations,
    ::testing::Values(Partida{"clasico", "clasico", 7, &tresLanzamientos, false, false},
                      Partida{"clasico_mezclador", "clasico", 7, &tresLanzamientos, false, true},
                      Partida{"terror", "terror", 10, &conEspecial, false, false},
                      Partida{"clasico_especial", "clasico", 9, &conEspecial, true, false},
                      Partida{"terror_especial", "terror", 5, &conEspecial, true, false}),
    [](const ::testing::TestParamInfo<Partida>& i) { return std::string(i.param.nombre); });
