#include "../HeadlessRun.h"

namespace {
// The screens shown and closed, in order, as "name:state".
std::vector<std::string> screens(const Corrida& c) {
    std::vector<std::string> out;
    for (auto& e : c.de("screen")) out.push_back(e.value("name", "") + ":" + e.value("state", ""));
    return out;
}
} // namespace

TEST(ShellRun, MenuOptionsCreditsAndBackFromTheEvents) {
    HeadlessRun r("shell");
    // 1280 x 720: the options pill sits under the menu's anchor; the credits pill in the middle of options.
    auto c = r.run("wait screen\nframes 2\n"
                   "tap 813 485\nframes 20\n"     // options
                   "tap 640 360\nframes 20\n"     // credits, over options
                   "back\nframes 5\n"             // credits close
                   "back\nframes 5\n"             // options close
                   "back\nframes 20\n"            // the exit question
                   "back\nframes 5\n",            // which closes again
                   "--size 1280x720 --lang es");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(screens(c), (std::vector<std::string>{"menu:shown", "opciones:shown", "creditos:shown", "creditos:closed",
                                                    "opciones:closed", "salir:shown", "salir:closed"}));
    // A fresh save was written in the empty data folder.
    EXPECT_TRUE(std::filesystem::exists(r.dir() / "data" / "volt.dat"));
    EXPECT_TRUE(std::filesystem::exists(r.dir() / "data" / "key.dat"));
}

TEST(ShellRun, BadArgumentsAndScriptErrorsExitTwoNamingTheLine) {
    HeadlessRun r("errors");
    auto c = r.run("frames 1\njump\n");
    EXPECT_EQ(c.status, 2);
    EXPECT_NE(c.salida.find("line 2"), std::string::npos) << c.salida;
    EXPECT_EQ(r.run("frames 1\n", "--size nonsense").status, 2);
    // A wait that never comes fails once the frame limit is reached.
    c = r.run("wait launch_end\n", "--max-frames 50");
    EXPECT_EQ(c.status, 2);
    EXPECT_NE(c.salida.find("line 1"), std::string::npos) << c.salida;
    // The frame limit alone ends a run normally.
    EXPECT_EQ(r.run("frames 100000\n", "--max-frames 30").status, 0);
}

TEST(ShellRun, BackKeyDuringLoadingDoesNothingAndTheGameStarts) {
    HeadlessRun r("loading");
    // --start puts the loading screen on top right after the menu; the back key there is ignored.
    auto c = r.run("wait screen\nback\nback\nwait launch_start\nframes 5\n", "--start clasico");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(screens(c), (std::vector<std::string>{"menu:shown", "menu:closed", "clasico:shown"}));
    for (auto& e : c.de("screen")) EXPECT_NE(e.value("name", ""), "salir");
}
