// Whole seeded classic games through the headless runner, on a field of pickups: the three
// launches, the evaluation with its popups, the results board and what reaches the save, read
// back by a second run on the same data folder.
#include "../HeadlessRun.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The results board's buttons on a 1280 x 720 stage, once it has settled.
constexpr const char* kReiniciar = "tap 550 567\n";
constexpr const char* kMenu = "tap 820 567\n";

// One data folder shared by the runs of a test, so that a later run reads what an earlier one saved.
class Partidas : public ::testing::Test {
protected:
    Corrida corre(const std::string& script, int seed) {
        return run_.run(script, "--start clasico --seed " + std::to_string(seed) + " --max-frames 20000 --size 1280x720");
    }

    HeadlessRun run_{"game"};
};

// A launch at an angle and full force, aimed and charged at the screen centre.
std::string lanzamiento(int grados) {
    std::ostringstream s;
    s << "wait launch_start\nframes 2\ndown 640 360\nframes " << (90 - grados) / 9 << "\nup 640 360\nframes 2\n"
      << "down 640 360\nframes 20\nup 640 360\n";
    return s.str();
}

// Three launches, then taps through whatever popups come, then the board settles.
std::string juego(int grados) {
    std::string s = lanzamiento(grados) + lanzamiento(grados) + lanzamiento(grados) + "wait launch_end\nframes 150\n";
    for (int i = 0; i < 6; ++i) s += "tap 640 360\nframes 20\n";
    return s + "frames 80\n";
}

// Whole metres to the coins of a launch: 10 for every whole 100 m.
double monedas(double metros) { return std::floor(metros / 100) * 10; }

// The level of a game's total.
int nivel(double total) {
    const double limites[] = {100, 200, 300, 400, 500, 750, 1000, 1500, 2000, 3000};
    int k = 1;
    for (double l : limites)
        if (total >= l) ++k;
    return k;
}

TEST_F(Partidas, SeededGameEndsOnTheBoardAndTheSaveKeepsWhatItEarned) {
    // Seed 7, three launches at 36 degrees: pickups are hit, and the total passes 100 m.
    const std::string script = juego(36);
    auto c1 = corre(script + kReiniciar + "frames 5\n", 7);
    ASSERT_EQ(c1.status, 0) << c1.salida;

    // The pickups acted on the flights: some hit changed the velocity.
    auto pickups = c1.de("pickup");
    ASSERT_FALSE(pickups.empty());
    bool cambia = false;
    std::map<std::string, int> porClase;
    for (const auto& p : pickups) {
        cambia = cambia || p["dx"] != p["dx0"] || p["dy"] != p["dy0"];
        ++porClase[p["clase"].get<std::string>()];
    }
    EXPECT_TRUE(cambia);

    auto fines = c1.de("launch_end");
    ASSERT_EQ(fines.size(), 3u);
    auto finales = c1.de("game_end");
    ASSERT_EQ(finales.size(), 1u);
    const json& g1 = finales[0];
    EXPECT_EQ(g1["stage"], "clasico");
    double total = 0, coins = 0;
    for (int i = 0; i < 3; ++i) {
        const double m = fines[std::size_t(i)]["metros"].get<double>();
        EXPECT_EQ(g1["scores"][std::size_t(i)].get<double>(), m) << i;
        total += m;
        coins += monedas(m);
    }
    ASSERT_GE(total, 100) << "the seeded game should earn the first distance achievement";
    EXPECT_EQ(g1["total"].get<double>(), total);
    EXPECT_EQ(g1["nivel"], nivel(total));
    EXPECT_EQ(g1["coins"].get<double>(), coins);
    EXPECT_GE(g1["place"].get<int>(), 1);

    // The achievement came before the board, and its reward is in the balance with the coins.
    auto logros = c1.de("achievement");
    ASSERT_FALSE(logros.empty());
    EXPECT_EQ(logros[0]["id"], "sc1s");
    EXPECT_LT(logros.back()["frame"].get<double>(), g1["frame"].get<double>());
    EXPECT_GT(g1["monedas"].get<double>(), coins);

    // From a fresh save the counters are this game's hits.
    const json& k1 = g1["counters"];
    EXPECT_EQ(k1["ichiles"], porClase["Chile"]);
    EXPECT_EQ(k1["ielotes"], porClase["Elote"] + porClase["Manzana"]);
    EXPECT_EQ(k1["icactus"], porClase["Cactus"]);
    EXPECT_EQ(k1["inubes"], porClase["Nube"]);
    EXPECT_EQ(g1["measures"]["blespecial"], true);

    // The launch board sets the pace: 3 s (72 frames at 24 fps) at least between the end of a
    // launch and the next one.
    auto inicios = c1.de("launch_start");
    ASSERT_EQ(inicios.size(), 4u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_GE(inicios[i + 1]["frame"].get<double>() - fines[i]["frame"].get<double>(), 72) << i;

    // The restart button started a new game at once.
    EXPECT_EQ(inicios[3]["vida"], 1);
    EXPECT_GE(inicios[3]["frame"].get<double>(), g1["frame"].get<double>());

    // A second run on the same save plays the same game: the achievement is not paid again, the
    // balance and the counters go on from the saved ones, and the equal total ranks below the
    // first. The menu button then leaves the game.
    auto c2 = corre(script + kMenu + "frames 5\n", 7);
    ASSERT_EQ(c2.status, 0) << c2.salida;
    auto finales2 = c2.de("game_end");
    ASSERT_EQ(finales2.size(), 1u);
    const json& g2 = finales2[0];
    EXPECT_EQ(g2["scores"], g1["scores"]);
    EXPECT_TRUE(c2.de("achievement").empty());
    EXPECT_EQ(g2["monedas"].get<double>(), g1["monedas"].get<double>() + coins);
    EXPECT_EQ(g2["place"].get<int>(), g1["place"].get<int>() + 1);
    for (const auto& [nombre, valor] : k1.items())
        EXPECT_EQ(g2["counters"][nombre].get<double>(), 2 * valor.get<double>()) << nombre;

    bool menu = false;
    for (const auto& s : c2.de("screen"))
        menu = menu || (s["name"] == "menu" && s["state"] == "shown" && s["frame"] > g2["frame"]);
    EXPECT_TRUE(menu);
    EXPECT_EQ(c2.de("launch_start").size(), 3u);
}

TEST_F(Partidas, PopupsHoldTheBoardUntilTapped) {
    // Without taps the evaluation waits on its popup: the game is not recorded yet.
    const std::string tres = lanzamiento(36) + lanzamiento(36) + lanzamiento(36) + "wait launch_end\n";
    auto sin = corre(tres + "wait achievement\nframes 200\n", 7);
    ASSERT_EQ(sin.status, 0) << sin.salida;
    EXPECT_FALSE(sin.de("achievement").empty());
    EXPECT_TRUE(sin.de("game_end").empty());
    // Nor was the achievement lost: it was recorded at the evaluation, so a game over the same
    // save does not earn it again, and its coins are already in the balance.
    auto otra = corre(juego(36), 7);
    ASSERT_EQ(otra.status, 0) << otra.salida;
    EXPECT_TRUE(otra.de("achievement").empty());
    auto g = otra.de("game_end");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_GT(g[0]["monedas"].get<double>(), g[0]["coins"].get<double>());
}

} // namespace
