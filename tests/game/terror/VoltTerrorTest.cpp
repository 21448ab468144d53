// The terror round's own rules on a headless application with the terror art: what a ground
// contact does with each frog and with the slime, the frogs against the nose-dive, the slide.
#include "../ArteHeadless.h"

#include "engine/display/Stage.h"
#include "voltEscenario/arte/NaveTerror.h"
#include "voltTilin/VoltTerror.h"

#include <cmath>
#include <cstdlib>

namespace volt {
namespace {

// The controller with its stage hooks within reach of the tests.
class TerrorPrueba : public VoltTerror {
public:
    using VoltTerror::alEncenderTurbinas;
    using VoltTerror::alMovimientoVertical;
    using VoltTerror::alPrimerLanzamiento;
    using VoltTerror::contactoSuelo;
    using VoltTerror::evitaEstrella;
};

class Terror : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        VoltMain::configura(1280, 720);
        app_ = test::abreAppHeadless().release();
        ASSERT_TRUE(app_);
        test::cargaArte({"comun", "terror/terror"});
        VoltEscenario::setEscenarioArte("terror");
    }
    static void TearDownTestSuite() {
        VoltEscenario::juggler().purge();
        Arte::dispose();
        delete app_;
        app_ = nullptr;
    }
    void SetUp() override {
        juego = std::shared_ptr<TerrorPrueba>(new TerrorPrueba());
        juego->onArteComplete();
        juego->alPrimerLanzamiento();
    }
    void TearDown() override {
        juego->dispose();
        juego.reset();
        VoltEscenario::juggler().purge();
    }
    NaveTerror& nave() { return juego->naveTerror(); }

    static engine::App* app_;
    std::shared_ptr<TerrorPrueba> juego;
};
engine::App* Terror::app_ = nullptr;

TEST_F(Terror, AGroundContactAtSpeedFortyByWhatTheVehicleCarries) {
    struct Caso {
        const char* nombre;
        int rana, baba;
        double dx, dy;      // after the contact
        bool sigue;         // the settle test follows
        int ranaDespues, babaDespues;
    };
    const Caso casos[] = {
        {"blue frog", 1, 0, 10, -40, true, 0, 0},
        {"red frog", 2, 0, 40, -10, true, 0, 0},
        {"black frog", 3, 0, 40, -40, true, 0, 0},
        {"a frog wins over the slime", 1, 1, 10, -40, true, 0, 1},
        {"slime", 0, 1, 24, 0, false, 0, 2},
        {"nothing", 0, 0, 24, -16, true, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nave().reset();
        nave().resorteBan = c.rana;
        nave().babaBan = c.baba;
        // Mirrored above the ground line: 24 ahead and 32 up, a speed of 40.
        juego->dx = 24;
        juego->dy = -32;
        EXPECT_EQ(juego->contactoSuelo(), c.sigue);
        EXPECT_NEAR(juego->dx, c.dx, 1e-9);
        EXPECT_NEAR(juego->dy, c.dy, 1e-9);
        EXPECT_EQ(nave().resorteBan, c.ranaDespues);
        EXPECT_EQ(nave().babaBan, c.babaDespues);
        if (c.babaDespues == 2) {
            EXPECT_EQ(nave().friccionx, 0.99);
            EXPECT_EQ(nave().posY(), juego->limitepiso);
        }
    }
}

TEST_F(Terror, AnyFrogPreventsTheNoseDiveWreck) {
    for (int rana : {0, 1, 2, 3}) {
        nave().resorteBan = rana;
        EXPECT_EQ(juego->evitaEstrella(), rana != 0) << rana;
    }
}

TEST_F(Terror, TheLongestSlideOfTheGameIsKept) {
    auto desliza = [&](double desde, double hasta) {
        nave().reset();
        nave().babaBan = 1;
        juego->avanceMetros = desde;
        juego->dx = 30;
        juego->dy = -10;
        juego->contactoSuelo();
        ASSERT_EQ(nave().babaBan, 2);
        juego->avanceMetros = hasta;
    };
    // Thrown up again: the slide ends before the vertical motion.
    desliza(10, 16);
    juego->alMovimientoVertical();
    EXPECT_EQ(nave().babaBan, 0);
    EXPECT_EQ(nave().friccionx, 0.9);
    EXPECT_EQ(juego->idesbaba, 6);
    // A shorter slide, ended by its 2 s on the round's clock, leaves the longest as it was.
    desliza(40, 43);
    for (int i = 0; i < 49; ++i) VoltEscenario::juggler().advanceTime(1.0 / 24);
    EXPECT_EQ(nave().babaBan, 0);
    EXPECT_EQ(juego->idesbaba, 6);
}

TEST_F(Terror, TouchingTheTurbinesClearsTheFirstLaunchsNoTurbineRecord) {
    EXPECT_TRUE(juego->benergia);
    juego->alEncenderTurbinas();
    EXPECT_FALSE(juego->benergia);
    juego->alPrimerLanzamiento();
    EXPECT_TRUE(juego->benergia);
    EXPECT_EQ(juego->disrebotear, (std::array<double, 3>{0, 0, 0}));
}

} // namespace
} // namespace volt
