// Scripted headless launches on an empty field, checked from the event log.
#include "../HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the game headless on an empty field with the script and returns its event log.
Corrida corre(const std::string& script, const std::string& size = "1280x720") {
    HeadlessRun r("flight");
    return r.run(script, "--start clasico --empty-field --seed 1 --max-frames 20000 --size " + size);
}

// The gestures of a launch at an angle and force: one aim step is 9 degrees, one force step 5.
std::string lanzamiento(int grados, int fuerza) {
    std::ostringstream s;
    s << "wait launch_start\nframes 2\n";
    s << "down\nframes " << (90 - grados) / 9 << "\nup\nframes 2\n";
    s << "down\nframes " << fuerza / 5 << "\nup\n";
    s << "wait launch_end\n";
    return s.str();
}

// After the third launch: the results board comes in, and its restart button (where it stands
// on a 1280 x 720 stage) starts the next game at once, so the script goes on with the aim
// (not with a wait for launch_start, which has already been logged).
const std::string kNuevoJuego = "wait game_end\nframes 30\ntap 550 567\n";
std::string trasTablero(const std::string& lanzamiento) {
    const std::string espera = "wait launch_start\n";
    return kNuevoJuego + (lanzamiento.starts_with(espera) ? lanzamiento.substr(espera.size()) : lanzamiento);
}

struct Fila {
    int grados, fuerza;
    const char* tipo;
    double metros, disrebote, ymax;
};

// The flight table for a 720-point-high screen, a carried-over friction of 0.99.
const Fila kTabla[] = {
    {-45, 100, "choque2", 24, 24, 1613.8},
    {-45, 50, "choque1", 8, 8, 414.8},
    {0, 100, "normal", 15, 8, 0},
    {-18, 80, "normal", 21, 15, 127.7},
    {45, 100, "choque2", 0, 0, 0},
};

void esperaFin(const json& fin, const Fila& f, const std::string& donde) {
    SCOPED_TRACE(donde + " at " + std::to_string(f.grados) + " / " + std::to_string(f.fuerza));
    EXPECT_EQ(fin["tipo"], f.tipo);
    EXPECT_EQ(fin["metros"].get<double>(), f.metros);
    EXPECT_EQ(fin["disrebote"].get<double>(), f.disrebote);
    EXPECT_NEAR(fin["ymax"].get<double>(), f.ymax, 0.05);
}

TEST(Flight, ReproducesTheTableOnScreensOf720Points) {
    // 1600x900 is measured down to the same 1280 x 720 logical stage.
    for (const char* size : {"1280x720", "1600x900"}) {
        for (const Fila& f : kTabla) {
            auto c = corre(lanzamiento(f.grados, f.fuerza), size);
            ASSERT_EQ(c.status, 0) << size;
            auto fines = c.de("launch_end");
            ASSERT_EQ(fines.size(), 1u) << size;
            EXPECT_EQ(fines[0]["vida"], 1);
            esperaFin(fines[0], f, size);
            auto kicks = c.de("kick");
            ASSERT_EQ(kicks.size(), 1u);
            EXPECT_EQ(kicks[0]["grados"].get<double>(), f.grados);
            EXPECT_EQ(kicks[0]["fuerza"].get<double>(), f.fuerza);
        }
    }
}

TEST(Flight, KickVelocityFollowsAngleAndForce) {
    struct K {
        int grados, fuerza;
        double dx, dy;
    };
    const K casos[] = {{81, 100, 15.64, 98.77}, {9, 100, 98.77, 15.64}, {-81, 100, 15.64, -98.77}, {-45, 50, 35.36, -35.36}};
    std::string script;
    for (std::size_t i = 0; i < std::size(casos); ++i)
        script += i == 3 ? trasTablero(lanzamiento(casos[i].grados, casos[i].fuerza))
                         : lanzamiento(casos[i].grados, casos[i].fuerza);
    auto c = corre(script);
    ASSERT_EQ(c.status, 0);
    auto kicks = c.de("kick");
    ASSERT_EQ(kicks.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(kicks[i]["grados"].get<double>(), casos[i].grados);
        EXPECT_NEAR(kicks[i]["dx"].get<double>(), casos[i].dx, 0.005);
        EXPECT_NEAR(kicks[i]["dy"].get<double>(), casos[i].dy, 0.005);
    }
    // 81 degrees at full force drives the vehicle straight into the ground.
    EXPECT_EQ(c.de("launch_end")[0]["tipo"], "choque2");
}

TEST(Flight, GroundFrictionCarriesOverToTheNextLaunchAndGame) {
    // Each launch that ends sliding leaves 0.9 for the first frame of the next, across games too.
    std::string script =
        lanzamiento(0, 100) + lanzamiento(0, 100) + lanzamiento(-18, 80) + trasTablero(lanzamiento(-45, 100));
    auto c = corre(script);
    ASSERT_EQ(c.status, 0);
    auto inicios = c.de("launch_start");
    auto fines = c.de("launch_end");
    ASSERT_GE(inicios.size(), 4u);
    ASSERT_EQ(fines.size(), 4u);
    const double friccion[] = {0.99, 0.9, 0.9, 0.9};
    const int vida[] = {1, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(inicios[std::size_t(i)]["friccionx"].get<double>(), friccion[i]) << i;
        EXPECT_EQ(inicios[std::size_t(i)]["vida"], vida[i]) << i;
    }
    EXPECT_EQ(fines[0]["metros"].get<double>(), 15);
    EXPECT_EQ(fines[1]["metros"].get<double>(), 14);
    EXPECT_EQ(fines[2]["metros"].get<double>(), 19);
    EXPECT_EQ(fines[3]["metros"].get<double>(), 22);
    EXPECT_EQ(fines[3]["vida"], 1);
}

TEST(Flight, HoldingTooLongLosesTheLaunchAndItStillCounts) {
    std::string script = "wait launch_start\nframes 2\ndown\nframes 30\nup\n"                  // over-tilt
                         "wait launch_start\nframes 2\ndown\nframes 5\nup\nframes 2\ndown\nframes 30\nup\n" // over-force
                         "wait launch_start\nframes 2\ndown\nup\nframes 40\n"               // released before the first step
                         + trasTablero("wait launch_start\nframes 2\ndown\nframes 10\nup\nframes 2\ndown\nup\n") + // force 0
                         "wait launch_end\nwait launch_start\n";
    auto c = corre(script);
    ASSERT_EQ(c.status, 0);
    auto fines = c.de("launch_end");
    ASSERT_EQ(fines.size(), 4u);
    EXPECT_EQ(fines[0]["tipo"], "elevacion");
    EXPECT_EQ(fines[1]["tipo"], "poder");
    // A release before the first aim step is ignored: the jack goes on rising to the failure.
    EXPECT_EQ(fines[2]["tipo"], "elevacion");
    for (const auto& f : fines) EXPECT_EQ(f["metros"].get<double>(), 0);
    EXPECT_EQ(fines[2]["vida"], 3);
    // Only the two gestures released in time kicked, the second with no force at all.
    auto kicks = c.de("kick");
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0]["fuerza"].get<double>(), 0);
    EXPECT_EQ(kicks[0]["dx"].get<double>(), 0);
    EXPECT_EQ(fines[3]["vida"], 1);
}

TEST(Flight, PauseBeforeTheKickLetsTheKickLandOnce) {
    // Force released, paused before the hooves strike, a touch right after resuming: the kick
    // lands once with the released force and the flight is the table's.
    std::string script = "wait launch_start\nframes 2\ndown\nframes 10\nup\nframes 2\ndown\nframes 20\nup\n"
                         "back\nframes 48\nback\ndown\nframes 3\nup\n"
                         // a pause in flight changes nothing either
                         "frames 10\nback\nframes 30\nback\n"
                         "wait launch_end\n";
    auto c = corre(script);
    ASSERT_EQ(c.status, 0);
    ASSERT_EQ(c.de("kick").size(), 1u);
    auto fines = c.de("launch_end");
    ASSERT_EQ(fines.size(), 1u);
    esperaFin(fines[0], kTabla[2], "paused");
    // The frozen frames delay the end by the length of both pauses.
    auto sin = corre(lanzamiento(0, 100));
    ASSERT_EQ(sin.de("launch_end").size(), 1u);
    EXPECT_GE(fines[0]["frame"].get<double>() - sin.de("launch_end")[0]["frame"].get<double>(), 78);
}

TEST(Flight, OtherScreenHeightsKeepTheRulesOfTheFlight) {
    // 1344 x 756 and the low-definition 1040 x 624.
    for (const char* size : {"1920x1080", "800x480"}) {
        auto c = corre(lanzamiento(45, 100) + lanzamiento(0, 100) + lanzamiento(-45, 100), size);
        ASSERT_EQ(c.status, 0) << size;
        auto fines = c.de("launch_end");
        ASSERT_EQ(fines.size(), 3u) << size;
        EXPECT_EQ(fines[0]["tipo"], "choque2") << size;
        EXPECT_EQ(fines[0]["metros"].get<double>(), 0) << size;
        EXPECT_EQ(fines[1]["tipo"], "normal") << size;
        EXPECT_EQ(fines[1]["ymax"].get<double>(), 0) << size;
        EXPECT_GT(fines[1]["disrebote"].get<double>(), 0) << size;
        EXPECT_EQ(fines[2]["tipo"], "choque2") << size;
        EXPECT_GT(fines[2]["ymax"].get<double>(), 1000) << size;
        EXPECT_EQ(fines[2]["disrebote"], fines[2]["metros"]) << size;
    }
}

} // namespace
