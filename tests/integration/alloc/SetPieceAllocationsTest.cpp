// A special's set piece is built ahead, when the round's specials have their art: from the frame
// its intro ends (the set piece begins) to the frame the round flies on after the fade, no frame
// allocates. Each special is caught twice in one round, and the second run allocates nothing either
// and plays and looks as the first did (the same pieces in the same places, frame for frame).
#include "../../game/especiales/Escena.h"
#include "../../game/especiales/RondaFixture.h"

#include "ContadorAllocs.h"

#include "engine/animation/Juggler.h"
#include "voltEscenario/arte/Nave.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace volt::test {
namespace {

struct Fila {
    const char* id;
    const char* escenario;
    double dx0;         // the vehicle's step at the touch
    int semilla = 11;   // of the random source at the touch, for both runs
};

void PrintTo(const Fila& f, std::ostream* os) { *os << f.id; }

// What a run did, frame by frame from the frame after the touch.
struct Corrida {
    std::vector<long> allocs;          // allocations of each frame
    std::vector<std::vector<std::string>> escena; // the set-piece layer as drawn after each frame
    std::vector<std::string> pasos;    // the round's step after each frame
    long primerFrame = -1;             // index of the frame the set piece began in
};

class SetPiece : public RondaFixture, public ::testing::WithParamInterface<Fila> {
public:
    void SetUp() override {
        escenario = GetParam().escenario;
        arranca(1280, 720);
    }

    // One catch from the touch to the round flying on, with the allocations of every frame counted.
    // Each run from a new game's first launch, as the fixture's round starts: the vehicle, the
    // camera's height and the day's distance as they were for the first run (the day turns every
    // 50000 points, and the scenery makes its sun or moon then: the round's, not the set piece's).
    Corrida corre(const Fila& f) {
        Corrida c;
        c.allocs.reserve(2000);
        ronda->jugar();
        app->step();
        pasos(30);
        Random::seed(std::uint64_t(f.semilla));
        toca(f.dx0, 3);
        std::vector<engine::DisplayObjectPtr> vistos;
        const auto enElEspecial = [this] {
            return ronda->banestado == VoltEscenario::EspecialIntro || ronda->banestado == VoltEscenario::Especial;
        };
        // To the frame the round takes the vehicle back (a step handed back may end the launch there).
        for (int n = 0; n < 2000 && (n == 0 || enElEspecial()); ++n) {
            const bool intro = ronda->banestado == VoltEscenario::EspecialIntro && c.primerFrame < 0;
            c.allocs.push_back(cuentaAllocs([this] { app->step(); }));
            if (intro && ronda->banestado == VoltEscenario::Especial) c.primerFrame = long(c.allocs.size()) - 1;
            c.escena.emplace_back();
            describeEscena(*ronda->especialContent, c.escena.back());
            c.pasos.push_back(std::to_string(ronda->dx) + "," + std::to_string(ronda->dy));
            juntaEscena(*ronda->especialContent, vistos);
        }
        EXPECT_FALSE(enElEspecial());
        // Nothing of the set piece is left on the layer, on the clock or under a tween.
        EXPECT_EQ(ronda->especialContent->numChildren(), 0);
        EXPECT_FALSE(ronda->especialContent->parent());
        for (const auto& o : vistos) {
            EXPECT_FALSE(o->stage()) << "left on the stage";
            EXPECT_FALSE(VoltEscenario::juggler().containsTweens(o.get())) << "a tween left";
            if (auto a = std::dynamic_pointer_cast<engine::Animatable>(o)) {
                EXPECT_FALSE(VoltEscenario::juggler().contains(a)) << "a clip left on the clock";
            }
        }
        return c;
    }
};

TEST_P(SetPiece, NoFrameFromTheSetPieceToTheFlightAllocates) {
    if (!VOLT_CUENTA_ALLOCS) GTEST_SKIP() << "allocations are counted in the normal build";
    const Fila& f = GetParam();
    ASSERT_TRUE(prepara(f.id));
    // As the round does once its specials' art has loaded: the title card, the sounds, the set piece.
    especial->prepara();
    // No pickups are placed while it runs, so the field draws nothing from the random source and a
    // run seeded alike draws alike.
    ronda->campo()->vacio = true;
    // A file sink: writing the log allocates nothing of its own.
    const auto ruta = std::filesystem::temp_directory_path() /
                      ("volt-setpiece-" + std::to_string(::getpid()) + "-" + f.id + ".jsonl");
    std::ofstream sink(ruta);
    EventLog::setSink(&sink);
    const Corrida primera = corre(f);
    pasos(10);
    const Corrida segunda = corre(f);
    EventLog::setSink(nullptr);
    sink.close();
    std::filesystem::remove(ruta);

    for (const Corrida* c : {&primera, &segunda}) {
        SCOPED_TRACE(c == &primera ? "first run" : "second run");
        ASSERT_GE(c->primerFrame, 0) << "the set piece never began";
        // Every frame from the touch counts (the title card's frames allocate nothing either); they
        // are numbered from the one the set piece began in.
        long total = 0;
        std::string cuales;
        for (std::size_t k = 0; k < c->allocs.size(); ++k)
            if (c->allocs[k]) {
                total += c->allocs[k];
                cuales += " frame " + std::to_string(long(k) - c->primerFrame) + ": " + std::to_string(c->allocs[k]) + ";";
            }
        EXPECT_EQ(total, 0) << "allocations in the frames of the catch (0: the set piece began):" << cuales;
        std::printf("%s, %s: %zu frames from the touch, the set piece from frame %ld, %ld allocations\n", f.id,
                    c == &primera ? "first run" : "second run", c->allocs.size(), c->primerFrame, total);
    }
    // The second run is the first again.
    ASSERT_EQ(segunda.primerFrame, primera.primerFrame);
    ASSERT_EQ(segunda.pasos.size(), primera.pasos.size());
    for (std::size_t k = 0; k < primera.pasos.size(); ++k) {
        ASSERT_EQ(segunda.pasos[k], primera.pasos[k]) << "the step of frame " << k;
        ASSERT_EQ(segunda.escena[k], primera.escena[k]) << "the set piece as drawn after frame " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Especiales, SetPiece,
                         ::testing::Values(Fila{"e_ovni", "clasico", 0}, Fila{"e_lucha", "clasico", 0},
                                           Fila{"e_trebol", "clasico", 37}, Fila{"e_topgus", "clasico", 90},
                                           Fila{"e_fuerza", "clasico", 10}, Fila{"e_umbra", "clasico", 10},
                                           Fila{"e_papel", "clasico", 0}, Fila{"e_puerco", "clasico", 30},
                                           Fila{"e_satelite", "clasico", 10}, Fila{"e_corre", "clasico", 20},
                                           Fila{"e_exorcista", "terror", 30}, Fila{"e_brujos", "terror", 10},
                                           Fila{"e_vampiros", "terror", 200}, Fila{"e_jinete", "terror", 0},
                                           Fila{"e_fantasmas", "terror", 40}, Fila{"e_rock", "terror", 120},
                                           Fila{"e_zombi", "terror", 60}),
                         [](const ::testing::TestParamInfo<Fila>& i) { return std::string(i.param.id).substr(2); });

} // namespace
} // namespace volt::test
