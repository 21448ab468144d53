#include "../HeadlessRun.h"

namespace {
std::vector<std::string> screens(const Corrida& c) {
    std::vector<std::string> out;
    for (auto& e : c.de("screen")) out.push_back(e.value("name", "") + ":" + e.value("state", ""));
    return out;
}
} // namespace

// The menu's achievements and records pills open their screens in place of the menu; the back key
// and the title bar's back button return to it.
TEST(RecordsRun, MenuOpensTheAchievementAndHighScoreScreens) {
    HeadlessRun r("records");
    auto c = r.run("wait screen\nframes 2\n"
                   "tap 810 345\nframes 10\n"  // achievements
                   "tap 850 140\nframes 5\n"   // its terror button
                   "back\nframes 5\n"
                   "tap 810 415\nframes 10\n"  // records
                   "tap 40 32\nframes 5\n"     // the bar's back button
                   "tap 810 345\nframes 5\n",  // achievements again
                   "--size 1280x720 --lang es");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(screens(c), (std::vector<std::string>{"menu:shown", "logros:shown", "logros:closed", "scores:shown",
                                                    "scores:closed", "logros:shown"}));
    EXPECT_TRUE(c.de("error").empty());
}
