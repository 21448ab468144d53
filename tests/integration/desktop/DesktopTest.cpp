// A game played as a desktop player plays it: with the keyboard alone (the same key codes a
// game controller's buttons arrive as), pausing and resuming in the middle of a gesture, the
// results board and the pause overlay as screens, and the command line without a display.
#include "../HeadlessRun.h"

#include <cstdio>
#include <string>

namespace {

using nlohmann::json;

constexpr int kEspacio = 32, kEnter = 13, kDerecha = 39, kPausa = 19;

// The stage's screen events, as "name state" strings, from a frame on.
std::vector<std::string> pantallas(const Corrida& c, double desde = 0) {
    std::vector<std::string> out;
    for (const auto& e : c.de("screen"))
        if (e["frame"].get<double>() >= desde) out.push_back(e["name"].get<std::string>() + " " + e["state"].get<std::string>());
    return out;
}

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A launch aimed with Space and charged with Enter: 6 steps of the jack (36 degrees), full force.
std::string lanzamientoConTeclas() {
    return "wait launch_start\nframes 2\nkeydown " + std::to_string(kEspacio) + "\nframes 6\nkeyup " +
           std::to_string(kEspacio) + "\nframes 2\nkeydown " + std::to_string(kEnter) + "\nframes 20\nkeyup " +
           std::to_string(kEnter) + "\n";
}

TEST(Escritorio, UnJuegoEnteroConElTecladoSolo) {
    HeadlessRun run("teclado");
    std::string s = lanzamientoConTeclas();
    // In flight: Pause (a controller's Start) pauses; once the column has settled, Enter
    // presses its first button, resume.
    s += "frames 30\nkey " + std::to_string(kPausa) + "\nframes 20\nkey " + std::to_string(kEnter) + "\nframes 5\n";
    s += lanzamientoConTeclas() + lanzamientoConTeclas();
    // The achievement popup goes with a tap of Space; then on the settled board the right arrow
    // moves from restart past the shop to the menu button, and Enter presses it.
    s += "wait achievement\nframes 30\nkey " + std::to_string(kEspacio) + "\nframes 50\nkey " +
         std::to_string(kDerecha) + "\nkey " + std::to_string(kDerecha) + "\nkey " + std::to_string(kEnter) +
         "\nframes 60\n";
    auto c = run.run(s, "--start clasico --seed 7 --max-frames 20000");
    ASSERT_EQ(c.status, 0) << c.salida;

    auto patadas = c.de("kick");
    ASSERT_EQ(patadas.size(), 3u);
    for (const auto& k : patadas) {
        EXPECT_EQ(k["grados"], 36);
        EXPECT_EQ(k["fuerza"], 100);
    }
    ASSERT_EQ(c.de("game_end").size(), 1u);
    const double fin = c.de("game_end")[0]["frame"].get<double>();
    const auto todas = pantallas(c);
    EXPECT_TRUE(contiene(todas, "pausa shown"));
    EXPECT_TRUE(contiene(todas, "pausa closed"));
    const auto despues = pantallas(c, fin);
    EXPECT_TRUE(contiene(despues, "resultados shown")) << c.salida;
    EXPECT_TRUE(contiene(despues, "resultados closed"));
    EXPECT_TRUE(contiene(despues, "menu shown")) << "the menu button was chosen and pressed";
    EXPECT_FALSE(contiene(despues, "tienda shown"));
    EXPECT_EQ(c.de("launch_start").size(), 3u) << "no restart: the first key on the board did not press it";
}

TEST(Escritorio, ElGatoSigueSubiendoTrasLaPausa) {
    HeadlessRun run("gato");
    // The finger holds the jack for 2 frames, the back key pauses for 5 and resumes, 3 more
    // frames, release.
    const std::string s = "wait launch_start\nframes 2\ndown\nframes 2\nback\nframes 5\nback\nframes 3\nup\nframes 2\n"
                          "down\nframes 20\nup\nframes 30\n";
    auto c = run.run(s, "--start clasico --seed 3 --empty-field --max-frames 2000");
    ASSERT_EQ(c.status, 0) << c.salida;
    auto patadas = c.de("kick");
    ASSERT_EQ(patadas.size(), 1u);
    // Two steps before the pause and about three after it (one frame either way for the moment the
    // step is put back): the pause held the jack, it did not stop it.
    const double grados = patadas[0]["grados"].get<double>();
    EXPECT_LE(grados, 90 - 9 * 4);
    EXPECT_GE(grados, 90 - 9 * 6);
}

TEST(Escritorio, ConLaTablaArribaNoHayPausa) {
    HeadlessRun run("tabla");
    std::string s;
    for (int i = 0; i < 3; ++i) s += "wait launch_start\nframes 2\ndown\nframes 4\nup\nframes 2\ndown\nframes 20\nup\n";
    s += "wait game_end\nframes 40\nback\nkey " + std::to_string(kPausa) + "\nframes 10\n";
    auto c = run.run(s, "--start clasico --seed 5 --empty-field --max-frames 20000");
    ASSERT_EQ(c.status, 0) << c.salida;
    ASSERT_EQ(c.de("game_end").size(), 1u);
    const auto despues = pantallas(c, c.de("game_end")[0]["frame"].get<double>());
    EXPECT_TRUE(contiene(despues, "resultados shown"));
    EXPECT_FALSE(contiene(despues, "pausa shown")) << "the back key and Start do not pause over the board";
}

std::string ejecuta(const std::string& args, int& status, const std::string& entorno = "") {
    const std::string out = (std::filesystem::temp_directory_path() / ("volt-cli-" + std::to_string(::getpid()))).string();
    const std::string cmd = entorno + " '" + std::string(VOLT_BINARY) + "' " + args + " > '" + out + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    std::filesystem::remove(out);
    return ss.str();
}

TEST(Escritorio, AyudaVersionYSinPantalla) {
    int status = -1;
    std::string out = ejecuta("--help", status);
    EXPECT_EQ(status, 0);
    for (const char* opcion : {"--headless", "--size", "--fullscreen", "--data-dir", "--script", "--version", "F11"})
        EXPECT_NE(out.find(opcion), std::string::npos) << opcion;

    out = ejecuta("--version", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.rfind("volt ", 0), 0u) << out;

    // No display and no driver chosen: a clear message and exit 1, not an invisible game.
    const auto datos = std::filesystem::temp_directory_path() / ("volt-nodisplay-" + std::to_string(::getpid()));
    out = ejecuta("--media '" + std::string(VOLT_MEDIA_BUILD_DIR) + "' --data-dir '" + datos.string() + "'", status,
                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    std::filesystem::remove_all(datos);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

} // namespace
