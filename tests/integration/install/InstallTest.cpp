// An installation into a fresh prefix: the game, its media, the launcher entry, the icons and the
// metainfo land in the usual places, pass the desktop's own validators, and the installed game
// finds its media by itself.
#include "../HeadlessRun.h"

#include <array>
#include <cstdint>

namespace {

namespace fs = std::filesystem;

int sh(const std::string& cmd, std::string* out = nullptr) {
    const fs::path log = fs::temp_directory_path() / ("volt-install-sh-" + std::to_string(::getpid()) + ".txt");
    const int raw = std::system((cmd + " > '" + log.string() + "' 2>&1").c_str());
    if (out) {
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        *out = ss.str();
    }
    fs::remove(log);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Width and height from a PNG's header.
std::pair<int, int> tamanoPng(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::array<unsigned char, 24> h{};
    in.read(reinterpret_cast<char*>(h.data()), h.size());
    auto be = [&](int i) { return int(h[i]) << 24 | int(h[i + 1]) << 16 | int(h[i + 2]) << 8 | int(h[i + 3]); };
    return {be(16), be(20)};
}

TEST(Instalacion, UnPrefijoNuevoConTodoYElJuegoEncuentraSuMedia) {
    HeadlessRun run("install");
    const fs::path prefix = run.dir() / "prefix";
    std::string out;
    ASSERT_EQ(sh("cmake --install '" + std::string(VOLT_BUILD_DIR) + "' --prefix '" + prefix.string() + "'", &out), 0)
        << out;

    const std::string id = "org.vantoria.volt";
    const fs::path desktop = prefix / "share/applications" / (id + ".desktop");
    const fs::path metainfo = prefix / "share/metainfo" / (id + ".metainfo.xml");
    for (const fs::path& p : {prefix / "bin/volt", prefix / "share/volt/media/settings.cfg", desktop, metainfo})
        EXPECT_TRUE(fs::exists(p)) << p;
    for (int size : {48, 64, 128, 256, 512}) {
        const fs::path icono = prefix / "share/icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) /
                               "apps" / (id + ".png");
        ASSERT_TRUE(fs::exists(icono)) << icono;
        EXPECT_EQ(tamanoPng(icono), std::make_pair(size, size)) << icono;
    }
    // Nothing of the development tree comes along.
    EXPECT_FALSE(fs::exists(prefix / "bin/atlaspack"));

    EXPECT_EQ(sh("desktop-file-validate '" + desktop.string() + "'", &out), 0) << out;
    EXPECT_TRUE(out.empty()) << out; // not even a hint
    EXPECT_EQ(sh("appstreamcli validate --no-net '" + metainfo.string() + "'", &out), 0) << out;

    // The installed game, started without --media, plays its menu.
    const fs::path eventos = run.dir() / "installed-events.jsonl";
    const int status = sh("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + (prefix / "bin/volt").string() +
                              "' --headless --max-frames 40 --data-dir '" + (run.dir() / "data").string() +
                              "' --events '" + eventos.string() + "'",
                          &out);
    EXPECT_EQ(status, 0) << out;
    std::ifstream in(eventos);
    bool menu = false;
    for (std::string line; std::getline(in, line);)
        menu = menu || (line.find("\"screen\"") != std::string::npos && line.find("\"menu\"") != std::string::npos);
    EXPECT_TRUE(menu) << out;
}

} // namespace
