// Scripted holds in flight fire the turbines: the fuel's drain and refill read from the event log.
#include "../HeadlessRun.h"

#include <sstream>
#include <string>

namespace {

using nlohmann::json;

// One launch at an angle and force, then, `antes` frames after the force's release, a hold of
// `sostiene` frames (none when 0).
Corrida lanza(int grados, int fuerza, int antes, int sostiene) {
    std::ostringstream s;
    s << "wait launch_start\nframes 2\n";
    s << "down\nframes " << (90 - grados) / 9 << "\nup\nframes 2\n";
    s << "down\nframes " << fuerza / 5 << "\nup\n";
    if (sostiene > 0) s << "frames " << antes << "\ndown\nframes " << sostiene << "\nup\n";
    s << "wait launch_end\n";
    HeadlessRun r("turbines");
    return r.run(s.str(), "--start clasico --empty-field --seed 1 --max-frames 5000");
}

int frame(const json& e) { return e["frame"].get<int>(); }

TEST(Turbines, AHoldFromAFullTankThrustsTwentyOneFramesAndCarriesTheVehicleFurther) {
    const Corrida sin = lanza(0, 50, 0, 0);
    const Corrida con = lanza(0, 50, 30, 30);
    ASSERT_EQ(sin.status, 0);
    ASSERT_EQ(con.status, 0);
    EXPECT_TRUE(sin.de("turbines").empty());
    const auto t = con.de("turbines");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]["state"], "on");
    EXPECT_EQ(t[0]["poder"].get<double>(), 20);
    // The tank of 20 burns on the frame of the touch and 20 more; the next frame finds it spent.
    EXPECT_EQ(t[1]["state"], "empty");
    EXPECT_EQ(frame(t[1]) - frame(t[0]), 21);
    EXPECT_EQ(t[1]["poder"].get<double>(), 0);
    EXPECT_EQ(t[2]["state"], "off");
    EXPECT_GT(con.de("launch_end")[0]["metros"].get<double>(), sin.de("launch_end")[0]["metros"].get<double>());
}

TEST(Turbines, AReleaseAtSevenRefillsToTwentyInFiftyTwoFrames) {
    const Corrida c = lanza(-45, 100, 40, 13);
    ASSERT_EQ(c.status, 0);
    const auto t = c.de("turbines");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1]["state"], "off");
    EXPECT_EQ(t[1]["poder"].get<double>(), 7);
    EXPECT_EQ(t[2]["state"], "full");
    EXPECT_EQ(t[2]["poder"].get<double>(), 20);
    EXPECT_EQ(frame(t[2]) - frame(t[1]), 52);
}

TEST(Turbines, FiringWhileSlidingLiftsTheVehicleOffTheGround) {
    // At 0 degrees and force 50 the vehicle touches the ground at 4 m and slides to a stop at 7 m.
    const Corrida sin = lanza(0, 50, 0, 0);
    const Corrida con = lanza(0, 50, 55, 20);
    ASSERT_EQ(con.status, 0);
    const auto t = con.de("turbines");
    ASSERT_FALSE(t.empty());
    // On the ground: no vertical speed when the turbines start, climbing when they stop.
    EXPECT_EQ(t[0]["dy"].get<double>(), 0);
    EXPECT_LT(t.back()["dy"].get<double>(), 0);
    EXPECT_EQ(sin.de("launch_end")[0]["ymax"].get<double>(), 0);
    EXPECT_GT(con.de("launch_end")[0]["ymax"].get<double>(), 0);
}

} // namespace
