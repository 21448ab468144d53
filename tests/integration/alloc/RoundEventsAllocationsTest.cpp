// What the round does now and then in flight allocates nothing either: the day turning (a new sky
// fading in, the sun or moon moving on) and the screen shaking, the first time in a round as well.
#include "../../game/especiales/RondaFixture.h"

#include "ContadorAllocs.h"

#include "voltEscenario/arte/EscenarioBase.h"

#include <functional>
#include <string>

namespace volt::test {
namespace {

struct Suceso {
    const char* nombre;
    const char* escenario;
    std::function<void(VoltEscenario&)> haz;
    int frames; // counted after it, for it to run its course
};

void PrintTo(const Suceso& s, std::ostream* os) { *os << s.nombre << '/' << s.escenario; }

class RoundEvents : public RondaFixture, public ::testing::WithParamInterface<Suceso> {
public:
    void SetUp() override {
        escenario = GetParam().escenario;
        arranca(1280, 720);
    }
};

TEST_P(RoundEvents, AllocateNothing) {
    if (!VOLT_CUENTA_ALLOCS) GTEST_SKIP() << "allocations are counted in the normal build";
    const Suceso& s = GetParam();
    ronda->jugar();
    pasos(30);
    std::string porFrame;
    long total = 0;
    // Eight times over: a whole turn of the day, each change from the one before.
    for (int vez = 0; vez < 8; ++vez) {
        for (int f = 0; f < s.frames; ++f) {
            const long n = cuentaAllocs([&] {
                if (f == 0) s.haz(*ronda);
                app->step();
            });
            if (n) porFrame += " time " + std::to_string(vez) + " frame " + std::to_string(f) + ": " + std::to_string(n) + ";";
            total += n;
        }
    }
    EXPECT_EQ(total, 0) << porFrame;
}

const auto kDia = [](VoltEscenario& r) { r.escenario->cambiaDia(); };
const auto kGolpe = [](VoltEscenario& r) { r.golpeEscenario(); };

INSTANTIATE_TEST_SUITE_P(Sucesos, RoundEvents,
                         ::testing::Values(Suceso{"day", "clasico", kDia, 30}, Suceso{"day", "terror", kDia, 30},
                                           Suceso{"shake", "clasico", kGolpe, 20},
                                           Suceso{"shake", "terror", kGolpe, 20}),
                         [](const ::testing::TestParamInfo<Suceso>& i) {
                             return std::string(i.param.nombre) + "_" + i.param.escenario;
                         });

} // namespace
} // namespace volt::test
