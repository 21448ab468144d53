/*
 * Plays short scripts through the headless game under awkward conditions: keys sent too early,
 * media folders with entries missing or replaced, and a save path that is blocked. Each test makes
 * its own HeadlessRun, runs one or more scripts and judges the result by exit status, logged
 * events and captured output. Tests that need altered media first build a folder of links with
 * copiaMedia, then pass it with --media.
 */
#include "../HeadlessRun.h"

namespace fs = std::filesystem;

namespace {
// An event without a name or state reads as an empty string and so does not match, instead of
// throwing.
bool mostrada(const Corrida& c, const std::string& pantalla) {
    for (auto& e : c.de("screen"))
        if (e.value("name", "") == pantalla && e.value("state", "") == "shown") return true;
    return false;
}

// A media folder of links to the built one, with some entries left out or replaced.
fs::path copiaMedia(const fs::path& dir, std::initializer_list<const char*> sin) {
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(VOLT_MEDIA_BUILD_DIR)) {
        const std::string n = e.path().filename().string();
        // A file that a test rewrites must be listed in sin: writing through its link would change
        // the built media that other tests share. Names are compared at the top level only, and a
        // folder is linked whole.
        if (std::find(sin.begin(), sin.end(), n) == sin.end()) fs::create_symlink(e.path(), dir / n);
    }
    return dir;
}
} // namespace

TEST(SafetyRun, BackKeyBeforeTheFirstFrameIsIgnored) {
    HeadlessRun r("early-back");
    // Both keys come before the wait, so they reach the game before the script has seen a screen.
    auto c = r.run("back\nkey 8\nwait screen\nframes 5\n");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_TRUE(mostrada(c, "menu")) << c.salida;
    EXPECT_FALSE(mostrada(c, "salir"));
}

TEST(SafetyRun, HeadlessRunsLogTheMakersLinksInsteadOfOpeningThem) {
    HeadlessRun r("links");
    // The shipped settings leave the links empty (no buttons): this product has a video channel.
    const fs::path media = copiaMedia(r.dir() / "media", {"settings.cfg"});
    std::ofstream(media / "settings.cfg") << "link_video = https://video.example.org/voltstudio\n";
    auto c = r.run("wait screen\nframes 30\ntap 65 655\nframes 5\n", "--size 1280x720 --media '" + media.string() + "'");
    ASSERT_EQ(c.status, 0) << c.salida;
    auto urls = c.de("url");
    ASSERT_EQ(urls.size(), 1u) << c.salida;
    EXPECT_EQ(urls[0].value("address", ""), "https://video.example.org/voltstudio");
}

TEST(SafetyRun, AMissingOrIncompleteMediaFolderIsAnError) {
    HeadlessRun r("media");
    auto c = r.run("frames 10\n", "--media '" + (r.dir() / "nothing").string() + "'");
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.salida.find("does not exist"), std::string::npos) << c.salida;
    // The run has to stop before it shows a screen, not fail after the menu is up.
    EXPECT_TRUE(c.de("screen").empty());

    // Two entries are left out so that the output must name both, not just the first one found.
    const fs::path parcial = copiaMedia(r.dir() / "parcial", {"lenguaje.dat", "comun.png"});
    c = r.run("frames 10\n", "--media '" + parcial.string() + "'");
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.salida.find("incomplete"), std::string::npos) << c.salida;
    EXPECT_NE(c.salida.find("lenguaje.dat"), std::string::npos) << c.salida;
    EXPECT_NE(c.salida.find("comun.png"), std::string::npos) << c.salida;
}

TEST(SafetyRun, SettingsAreReadThroughATrailingSlashAndTheirWarningsShown) {
    HeadlessRun r("settings");
    const fs::path media = copiaMedia(r.dir() / "media", {"settings.cfg"});
    std::ofstream(media / "settings.cfg") << "link_video = https://video.example.org/otra\nvolumen = 11\n";
    auto c = r.run("wait screen\nframes 30\ntap 65 655\nframes 5\n", "--size 1280x720 --media '" + media.string() + "/'");
    ASSERT_EQ(c.status, 0) << c.salida;
    ASSERT_EQ(c.de("url").size(), 1u) << c.salida;
    EXPECT_EQ(c.de("url")[0].value("address", ""), "https://video.example.org/otra");
    auto avisos = c.de("warning");
    // Exactly one warning also shows that the valid link_video line raises none.
    ASSERT_EQ(avisos.size(), 1u) << c.salida;
    EXPECT_NE(avisos[0].value("message", "").find("volumen"), std::string::npos) << avisos[0];
    EXPECT_NE(c.salida.find("volumen"), std::string::npos) << c.salida;
}

TEST(SafetyRun, ASaveThatCannotBeWrittenIsToldAndTheRunFails) {
    HeadlessRun r("nosave");
    // A folder cannot be opened for writing as a file, and the entry inside keeps a plain remove
    // or rename from clearing it away.
    fs::create_directories(r.dir() / "data" / "volt.dat" / "x");  // a folder where the save goes
    auto c = r.run("wait screen\nframes 30\n");
    EXPECT_EQ(c.status, 1) << c.salida;
    ASSERT_FALSE(c.de("error").empty()) << c.salida;
    EXPECT_NE(c.de("error")[0].value("message", "").find("volt.dat"), std::string::npos) << c.de("error")[0];
    // The message screen comes over the menu.
    std::vector<std::string> pantallas;
    for (auto& e : c.de("screen")) pantallas.push_back(e.value("name", "") + ":" + e.value("state", ""));
    // The exact list also shows that the menu is not closed under the message, and that the
    // message is still up when the run ends.
    EXPECT_EQ(pantallas, (std::vector<std::string>{"menu:shown", "error:shown"}));
}
