// Seeded headless games with other groups of four specials equipped in the save: every special of
// the group is caught on the road, plays its set piece and hands the vehicle back to the flight.
#include "../HeadlessRun.h"

#include "data/DataManager.h"
#include "engine/platform/Storage.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// A launch at full force; `turbinas` frames after the kick a hold fires the turbines (0: none).
std::string lanzamiento(int grados, int turbinas) {
    std::string s = "wait launch_start\nframes 2\ndown 640 360\nframes " + std::to_string((90 - grados) / 9) +
                    "\nup 640 360\nframes 2\ndown 640 360\nframes 20\nup 640 360\n";
    if (turbinas) s += "frames " + std::to_string(turbinas) + "\ndown 640 360\nframes 30\nup 640 360\n";
    return s;
}

// Three launches, in one of three ways by the seed so that the specials' different heights are all
// reached (along the sky's middle, high with the turbines, low and long); the achievements' popups
// are tapped away; the run ends on the board.
std::string juego(int seed) {
    std::string s;
    switch (seed % 3) {
    case 0: s = lanzamiento(-45, 0) + lanzamiento(-45, 0) + lanzamiento(-45, 0); break;
    case 1: s = lanzamiento(-45, 20) + lanzamiento(-27, 0) + lanzamiento(-72, 25); break;
    default: s = lanzamiento(-27, 0) + lanzamiento(-27, 10) + lanzamiento(-18, 0); break;
    }
    s += "wait launch_end\nframes 150\n";
    for (int i = 0; i < 6; ++i) s += "tap 640 360\nframes 20\n";
    return s + "quit\n";
}

// Equips the four specials in the save of the run's data folder, as the shop would.
void equipa(const HeadlessRun& run, const std::string& escenario, const volt::Especiales& ids) {
    // A first run makes the key and the save of this device.
    ASSERT_EQ(run.run("frames 3\nquit\n").status, 0);
    const fs::path media = VOLT_MEDIA_BUILD_DIR;
    volt::DataManager::Entorno e;
    e.storage = std::make_shared<engine::Storage>(media.parent_path(), run.dir() / "data");
    e.carpetaMedia = media.filename().string();
    e.escenarioActual = [escenario] { return escenario; };
    volt::DataManager io(std::move(e));
    io.setEspEquipados(ids);
    ASSERT_TRUE(io.guardaArchivo());
}

// Plays seeded games until every special of the group has been caught (at most `semillas` games).
void atrapaATodos(const std::string& escenario, const volt::Especiales& ids, int semillas = 90) {
    HeadlessRun run("equipados");
    equipa(run, escenario, ids);
    std::map<std::string, int> atrapados;
    for (int seed = 1; seed <= semillas && atrapados.size() < ids.size(); ++seed) {
        const Corrida c = run.run(juego(seed), "--start " + escenario + " --seed " + std::to_string(seed) +
                                               " --max-frames 20000 --size 1280x720");
        ASSERT_EQ(c.status, 0) << c.salida;
        bool dentro = false;
        std::string subtipo;
        for (const auto& ev : c.eventos) {
            const std::string n = ev.value("event", "");
            if (n == "special_start") {
                dentro = true;
                subtipo = ev["subtipo"];
                EXPECT_TRUE(std::find(ids.begin(), ids.end(), "e_" + subtipo) != ids.end()) << subtipo;
            } else if (n == "special_end" && dentro) {
                EXPECT_EQ(ev["subtipo"], subtipo);
                EXPECT_GT(ev["frames"].get<int>(), 0);
                dentro = false;
                ++atrapados[subtipo];
            } else if (n == "launch_end") {
                // The flight went on after the set piece and ended as flights do.
                EXPECT_FALSE(dentro) << "a launch ended inside " << subtipo;
            }
        }
    }
    for (const auto& id : ids) EXPECT_GT(atrapados[id.substr(2)], 0) << id << " was never caught";
}

TEST(Equipados, LosSeisClasicosQueNoVienenDeFabricaSeJuegan) {
    atrapaATodos("clasico", {"e_fuerza", "e_corre", "e_umbra", "e_papel"});
    // The satellite waits 3500 points above the road and none of these flights meets it; the round's
    // own table plays it (tests/game/especiales).
    atrapaATodos("clasico", {"e_puerco", "e_ovni", "e_lucha", "e_trebol"});
}

TEST(Equipados, LosSieteDeTerrorSeJuegan) {
    atrapaATodos("terror", {"e_exorcista", "e_brujos", "e_vampiros", "e_jinete"});
    atrapaATodos("terror", {"e_fantasmas", "e_rock", "e_zombi", "e_exorcista"});
}

} // namespace
