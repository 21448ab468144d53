// The first games' tutorial through the headless runner: a fresh data folder, the menu's play
// button, the lessons of a seeded game, and whether the tutorial is still due afterwards.
#include "../HeadlessRun.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// On a 1280 x 720 stage: the menu's play pill, the results board's menu button once it has settled.
constexpr const char* kJugar = "wait screen\nframes 2\ntap 810 260\n";
constexpr const char* kMenu = "tap 820 567\n";

std::vector<int> lecciones(const Corrida& c) {
    std::vector<int> r;
    for (const auto& e : c.de("tutorial")) r.push_back(e["lesson"].get<int>());
    return r;
}

// Aimed 36 degrees up and charged to 90, then the turbine lesson held for `espera` frames and
// touched away; with `sostener` the touch is held (the turbines fire) until the sign lesson comes.
std::string lanzamiento(int espera, bool sostener = false) {
    std::string s = "wait launch_start\nframes 2\ndown 640 500\nframes 14\nup 640 500\nframes 2\n"
                    "down 640 500\nframes 18\nup 640 500\nwait tutorial\nframes " +
                    std::to_string(espera) + "\n";
    if (sostener) return s + "down 640 500\nwait tutorial\nup 640 500\nframes 40\ntap 640 500\n";
    return s + "tap 640 500\n";
}
// Held past the full force: the launch is lost at 0 m.
const std::string kSobrefuerza = "wait launch_start\nframes 2\ndown 640 500\nframes 14\nup 640 500\nframes 2\n"
                                 "down 640 500\nwait launch_end\nup 640 500\n";
// Taps through the achievement popups; the board then records the game.
std::string hastaElFinal() {
    std::string s = "wait launch_end\nframes 150\n";
    for (int i = 0; i < 6; ++i) s += "tap 640 360\nframes 20\n";
    return s + "frames 80\n";
}

const std::string kArgs = "--seed 3 --lang es --size 1280x720 --max-frames 20000";

TEST(TutorialRun, FreshSavePlaysTheLessonsFromThePlayButtonAndAGameAboveZeroEndsThem) {
    HeadlessRun r("tutorial");
    auto c = r.run(std::string(kJugar) + lanzamiento(10) + "wait launch_end\n" + lanzamiento(5, true) +
                       "wait launch_end\nwait launch_start\nframes 2\ndown 640 500\nframes 14\nup 640 500\nframes 2\n"
                       "down 640 500\nframes 18\nup 640 500\n" + hastaElFinal(),
                   kArgs);
    ASSERT_EQ(c.status, 0) << c.salida;
    // Straight from the menu into a classic game, no stage selection in between.
    for (const auto& s : c.de("screen")) EXPECT_NE(s["name"], "escenarios");
    ASSERT_FALSE(c.de("launch_start").empty());
    EXPECT_EQ(c.de("launch_start")[0]["stage"], "clasico");
    // Aim and force at every launch start until the sign lesson has been dismissed; the third
    // launch has no lesson.
    EXPECT_EQ(lecciones(c), (std::vector<int>{1, 2, 3, 1, 2, 3, 4}));
    // The turbine lesson comes 1.5 s (36 frames) after the force is fixed, in flight.
    const auto patadas = c.de("kick");
    const auto t = c.de("tutorial");
    ASSERT_GE(patadas.size(), 1u);
    EXPECT_NEAR(t[2]["frame"].get<double>() - patadas[0]["frame"].get<double>(), 36, 1);
    // A tutorial game records like any other.
    const auto fin = c.de("game_end");
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_GT(fin[0]["total"].get<double>(), 0);
    EXPECT_EQ(fin[0]["scores"].size(), 3u);

    // The next play opens the stage selection, and no game (nor tutorial) starts by itself.
    auto d = r.run(std::string(kJugar) + "frames 30\n", kArgs);
    ASSERT_EQ(d.status, 0) << d.salida;
    EXPECT_TRUE(d.de("tutorial").empty());
    EXPECT_TRUE(d.de("launch_start").empty());
    bool seleccion = false;
    for (const auto& s : d.de("screen")) seleccion = seleccion || s["name"] == "escenarios";
    EXPECT_TRUE(seleccion);
}

TEST(TutorialRun, AGameOfZeroMetresLeavesItDueAndAnOverForceSkipsTheTurbineLesson) {
    HeadlessRun r("tutorial0");
    auto c = r.run(std::string(kJugar) + kSobrefuerza + kSobrefuerza + kSobrefuerza + "wait game_end\nframes 80\n" +
                       kMenu + "frames 5\ntap 810 260\nwait launch_start\nframes 5\n",
                   kArgs);
    ASSERT_EQ(c.status, 0) << c.salida;
    const auto fin = c.de("game_end");
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(fin[0]["total"].get<double>(), 0);
    // Three lost launches give aim and force each; the new game from the menu starts with aiming again.
    EXPECT_EQ(lecciones(c), (std::vector<int>{1, 2, 1, 2, 1, 2, 1}));
}

TEST(TutorialRun, TheFrozenFlightGoesOnFromWhereItStoodWhateverTheWait) {
    // The same launch with the turbine lesson touched away at once or after 4 s: the same flight.
    std::vector<nlohmann::json> fines;
    for (int espera : {1, 96}) {
        HeadlessRun r("tutorialfreeze");
        auto c = r.run(std::string(kJugar) + lanzamiento(espera) + "wait launch_end\n", kArgs);
        ASSERT_EQ(c.status, 0) << c.salida;
        ASSERT_EQ(c.de("launch_end").size(), 1u);
        fines.push_back(c.de("launch_end")[0]);
    }
    EXPECT_GT(fines[1]["frame"].get<int>() - fines[0]["frame"].get<int>(), 90);
    for (const char* k : {"metros", "tipo", "ymax", "disrebote"}) EXPECT_EQ(fines[0][k], fines[1][k]) << k;
}

// Pictures of each lesson and, after that first game, of the achievement and high-score screens on
// both stages, in both languages: set VOLT_UI_SHOTS to a folder to write
// <folder>/tutorial-<what>-<lang>.png.
TEST(TutorialRun, Capturas) {
    const char* carpeta = std::getenv("VOLT_UI_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_UI_SHOTS to write the screenshots";
    for (const std::string lang : {"es", "en"}) {
        HeadlessRun r("tutorialshots");
        auto foto = [&](const std::string& que) {
            return "screenshot " + std::string(carpeta) + "/tutorial-" + que + "-" + lang + ".png\n";
        };
        const std::string apunta = "wait launch_start\nframes 20\n" + foto("1-apuntar") +
                                   "down 640 500\nframes 14\nup 640 500\nframes 20\n" + foto("2-fuerza") +
                                   "down 640 500\nframes 18\nup 640 500\nwait tutorial\nframes 16\n" +
                                   foto("3-turbinas");
        const std::string script = std::string(kJugar) + apunta + "tap 640 500\nwait launch_end\n" + apunta +
                                   "down 640 500\nwait tutorial\nup 640 500\nframes 30\n" + foto("4-especial") +
                                   "tap 640 500\nwait launch_end\nwait launch_start\nframes 2\ndown 640 500\n"
                                   "frames 14\nup 640 500\nframes 2\ndown 640 500\nframes 18\nup 640 500\n" +
                                   hastaElFinal() + kMenu + "frames 10\n"
                                   "tap 810 345\nframes 10\n" + foto("logros-clasico") +
                                   "tap 850 140\nframes 10\n" + foto("logros-terror") + "back\nframes 5\n"
                                   "tap 810 415\nframes 10\n" + foto("scores-clasico") +
                                   "tap 850 140\nframes 10\n" + foto("scores-terror");
        auto c = r.run(script, "--seed 3 --lang " + lang + " --size 1280x720 --max-frames 20000");
        ASSERT_EQ(c.status, 0) << c.salida;
        EXPECT_EQ(c.de("game_end").size(), 1u);
    }
}

} // namespace
