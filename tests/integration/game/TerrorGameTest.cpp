// A whole seeded terror game through the headless runner: three launches on the terror road, the
// terror evaluation, the results board, and the terror counters written back into the save.
#include "../HeadlessRun.h"

#include <sstream>
#include <string>

namespace {

using nlohmann::json;

std::string lanzamiento() {
    return "wait launch_start\nframes 2\ndown 640 360\nframes 15\nup 640 360\nframes 2\n"
           "down 640 360\nframes 20\nup 640 360\n";
}

std::string juego() {
    std::string s = lanzamiento() + lanzamiento() + lanzamiento() + "wait launch_end\nframes 150\n";
    for (int i = 0; i < 6; ++i) s += "tap 640 360\nframes 20\n";
    return s + "frames 80\n";
}

TEST(TerrorGame, ASeededGameEndsOnTheBoardWithTheTerrorMeasuresAndCounters) {
    HeadlessRun run("terror");
    const std::string args = "--start terror --seed 3 --max-frames 20000 --size 1280x720";
    const Corrida c = run.run(juego(), args);
    ASSERT_EQ(c.status, 0) << c.salida;
    const auto inicios = c.de("launch_start");
    ASSERT_EQ(inicios.size(), 3u);
    for (const auto& i : inicios) {
        EXPECT_EQ(i["stage"], "terror");
        // The terror vehicle starts every launch on the ground's friction.
        EXPECT_EQ(i["friccionx"].get<double>(), 0.9);
    }
    const auto fines = c.de("launch_end");
    ASSERT_EQ(fines.size(), 3u);
    bool ranas = false;
    for (const auto& p : c.de("pickup")) ranas = ranas || p["clase"].get<std::string>().starts_with("Rana");
    EXPECT_TRUE(ranas) << "the seed is chosen for a road with frogs";

    const auto fin = c.de("game_end");
    ASSERT_EQ(fin.size(), 1u);
    const json& g = fin[0];
    EXPECT_EQ(g["stage"], "terror");
    const json& m = g["measures"];
    ASSERT_TRUE(m.contains("idesbaba") && m.contains("denergia") && m.contains("blespecial"));
    ASSERT_EQ(m["disrebotear"].size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m["disrebotear"][i], fines[std::size_t(i)]["disrebote"]) << i;
    // No turbines in the first launch: its metres are recorded.
    EXPECT_EQ(m["denergia"], fines[0]["metros"]);
    const json& k = g["counters"];
    for (const char* n : {"ifantasmas", "iarana", "ibaba", "irana", "iexorcista", "ibrujos", "ivampiros", "ijinete", "ivoltt"})
        EXPECT_TRUE(k.contains(n)) << n;
    EXPECT_FALSE(k.contains("ichiles"));

    // A second game on the same save starts from the counters the first wrote back.
    const Corrida d = run.run(juego(), args);
    ASSERT_EQ(d.status, 0) << d.salida;
    const auto fin2 = d.de("game_end");
    ASSERT_EQ(fin2.size(), 1u);
    for (auto& [n, v] : k.items()) EXPECT_GE(fin2[0]["counters"][n].get<double>(), v.get<double>()) << n;
    EXPECT_GT(fin2[0]["counters"]["irana"].get<double>(), k["irana"].get<double>());
}

} // namespace
