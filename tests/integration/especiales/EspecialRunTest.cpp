// A seeded classic launch that catches the special placed 50 m down the road: the title card, the
// set piece and the fade, then the flight goes on from the step the special handed back.
#include "../HeadlessRun.h"

namespace {

TEST(EspecialEnJuego, UnLanzamientoQueAtrapaElEspecial) {
    HeadlessRun run("especial");
    // Aimed 27 degrees up at full force; seed 9 flies into the rainbow ride.
    const std::string script =
        "wait launch_start\nframes 2\ndown 640 360\nframes 13\nup 640 360\nframes 2\n"
        "down 640 360\nframes 20\nup 640 360\nwait launch_end\n";
    auto c = run.run(script, "--start clasico --seed 9 --max-frames 3000");
    ASSERT_EQ(c.status, 0) << c.salida;
    const auto inicio = c.de("special_start");
    const auto fin = c.de("special_end");
    ASSERT_EQ(inicio.size(), 1u) << "the seed no longer reaches the special";
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(inicio[0]["subtipo"], fin[0]["subtipo"]);
    EXPECT_EQ(fin[0]["subtipo"], "trebol");
    EXPECT_EQ(fin[0]["frames"], 100);
    EXPECT_EQ(fin[0]["dx"], 80);
    EXPECT_EQ(fin[0]["dy"], -2);
    // 2 s of title card before the ride, and the ride's 8000 points count as distance.
    EXPECT_GE(fin[0]["frame"].get<int>() - inicio[0]["frame"].get<int>(), 48 + 100);
    const auto lanzamiento = c.de("launch_end");
    ASSERT_EQ(lanzamiento.size(), 1u);
    EXPECT_GT(lanzamiento[0]["frame"].get<int>(), fin[0]["frame"].get<int>()) << "the flight went on after the ride";
    EXPECT_GE(lanzamiento[0]["metros"].get<double>(), 50 + 8000 / 200);
    EXPECT_TRUE(c.de("error").empty());
}

} // namespace
