#include "RunnerSupport.h"

namespace {
// The screens shown and closed, in order, as "name:state".
std::vector<std::string> screens(const HeadlessRun& r) {
    std::vector<std::string> out;
    for (auto& e : r.matching({"\"event\":\"screen\""})) {
        auto field = [&](const char* key) {
            auto at = e.find(std::string("\"") + key + "\":\"");
            if (at == std::string::npos) return std::string();
            at += std::strlen(key) + 4;
            return e.substr(at, e.find('"', at) - at);
        };
        out.push_back(field("name") + ":" + field("state"));
    }
    return out;
}
} // namespace

TEST(ShellRun, MenuOptionsCreditsAndBackFromTheEvents) {
    HeadlessRun r("shell");
    // 1280 x 720: the options pill sits under the menu's anchor; the credits pill in the middle of options.
    ASSERT_EQ(r.run("wait screen\nframes 2\n"
                    "tap 813 485\nframes 20\n"     // options
                    "tap 640 360\nframes 20\n"     // credits, over options
                    "back\nframes 5\n"             // credits close
                    "back\nframes 5\n"             // options close
                    "back\nframes 20\n"            // the exit question
                    "back\nframes 5\n",            // which closes again
                    "--size 1280x720 --lang es"),
              0)
        << r.output();
    EXPECT_EQ(screens(r), (std::vector<std::string>{"menu:shown", "opciones:shown", "creditos:shown", "creditos:closed",
                                                    "opciones:closed", "salir:shown", "salir:closed"}));
    // A fresh save was written in the empty data folder.
    EXPECT_TRUE(std::filesystem::exists(r.dir / "data" / "volt.dat"));
    EXPECT_TRUE(std::filesystem::exists(r.dir / "data" / "key.dat"));
}

TEST(ShellRun, BadArgumentsAndScriptErrorsExitTwoNamingTheLine) {
    HeadlessRun r("errors");
    EXPECT_EQ(r.run("frames 1\njump\n"), 2);
    EXPECT_NE(r.output().find("line 2"), std::string::npos) << r.output();
    EXPECT_EQ(r.run("frames 1\n", "--size nonsense"), 2);
    // A wait that never comes fails once the frame limit is reached.
    EXPECT_EQ(r.run("wait launch_end\n", "--max-frames 50"), 2);
    EXPECT_NE(r.output().find("line 1"), std::string::npos) << r.output();
    // The frame limit alone ends a run normally.
    EXPECT_EQ(r.run("frames 100000\n", "--max-frames 30"), 0);
}

TEST(ShellRun, BackKeyDuringLoadingDoesNothingAndTheGameStarts) {
    HeadlessRun r("loading");
    // --start puts the loading screen on top right after the menu; the back key there is ignored.
    ASSERT_EQ(r.run("wait screen\nback\nback\nwait launch_start\nframes 5\n", "--start clasico"), 0) << r.output();
    auto s = screens(r);
    EXPECT_EQ(s, (std::vector<std::string>{"menu:shown", "menu:closed", "clasico:shown"}));
    EXPECT_TRUE(r.matching({"\"screen\"", "\"salir\""}).empty());
}
