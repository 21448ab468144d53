#include "RondaFixture.h"

#include <cstdlib>
#include <span>
#include <string>
#include <utility>

namespace volt::test {
namespace {

// Frames of the running phase to the busiest moment of a set piece.
using Momento = std::pair<const char*, int>;

// Pictures of every special of the fixture's stage for looking at: its title card and the busiest
// moment of its set piece, at 1280 x 720 and at the low-definition 800 x 480. Set VOLT_SPECIAL_SHOTS
// to a folder to write <folder>/<id>-<size>-card.png and <id>-<size>-scene<frames>.png.
void capturas(RondaFixture& f, std::span<const Momento> momentos) {
    const char* carpeta = std::getenv("VOLT_SPECIAL_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_SPECIAL_SHOTS to write the screenshots";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 480}}) {
        if (w != 1280) {
            f.para();
            f.arranca(w, h);
        }
        const std::string tam = std::to_string(w) + "x" + std::to_string(h);
        for (auto [id, frames] : momentos) {
            ASSERT_TRUE(f.prepara(id));
            f.toca(50, 0);
            f.pasos(24);
            std::string err;
            EXPECT_TRUE(f.app->screenshot(std::string(carpeta) + "/" + id + "-" + tam + "-card.png", &err)) << err;
            while (f.ronda->banestado != VoltEscenario::Especial) f.pasos(1);
            f.pasos(frames);
            EXPECT_TRUE(f.app->screenshot(std::string(carpeta) + "/" + id + "-" + tam + "-scene" +
                                              std::to_string(frames) + ".png", &err)) << err;
            f.hastaVolver();
        }
    }
}

TEST_F(RondaFixture, Capturas) {
    const Momento momentos[] = {
        {"e_ovni", 30},  {"e_topgus", 50}, {"e_trebol", 50}, {"e_lucha", 62},   {"e_fuerza", 96},
        {"e_corre", 48}, {"e_umbra", 120}, {"e_papel", 60},  {"e_puerco", 30}, {"e_satelite", 40},
    };
    capturas(*this, momentos);
}

// The same for the terror stage's specials.
class CapturasTerror : public RondaFixture {
protected:
    void SetUp() override { escenario = "terror"; arranca(1280, 720); }
};

TEST_F(CapturasTerror, Capturas) {
    const Momento momentos[] = {
        {"e_exorcista", 28}, {"e_brujos", 40}, {"e_vampiros", 50}, {"e_jinete", 118},
        {"e_fantasmas", 60},  {"e_rock", 40},   {"e_rock", 70},     {"e_zombi", 50},   {"e_zombi", 100},
    };
    capturas(*this, momentos);
}

} // namespace
} // namespace volt::test
