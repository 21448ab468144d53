/*
 * Tests the HUD pieces on a stage without art: the sign that points at a special, the lives panel,
 * the metres sign and the result board. The first three are driven by direct calls and read back
 * at once. The board moves by animation, so its test pushes the shared juggler forward frame by
 * frame and looks at the position between steps. The fixture purges that juggler afterwards, so no
 * animation reaches the next test.
 */
#include "RoadFixture.h"

#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltEscenario/arte/LetreroMetros.h"
#include "voltEscenario/arte/TablaRound.h"
#include "voltEscenario/arte/VidasHolder.h"

#include <cmath>

using namespace volt;
using volt::test::RoadFixture;

namespace {
constexpr double kPi = 3.141592653589793;

// Advances in whole frames of 1/24 second, rounding to the nearest: 0.9 seconds is 21.6 frames and
// becomes 22, 0.2 becomes 5.
void avanza(double segundos) {
    for (int i = 0, n = int(std::lround(segundos * 24)); i < n; ++i) VoltEscenario::juggler().advanceTime(1.0 / 24);
}
} // namespace

TEST_F(RoadFixture, LetreroEspecialSigueAlEspecialDesdeElBorde) {
    auto l = LetreroEspecial::create();
    EXPECT_FALSE(l->visible());
    // The limits lie 30 inside the 1280 x 720 stage.
    EXPECT_EQ(l->lright, 1250);
    EXPECT_EQ(l->ldown, 690);
    struct Caso {
        double ex, ey;
        float x, y;
        double rot;
        bool visible;
    };
    // The sign takes the special's position clamped to the limits, and the pointer's angle runs
    // from that clamped point. For (3000, 900) the sign stands at (1250, 690), leaving 1750 across
    // and 210 down, hence atan(210 / 1750).
    const Caso casos[] = {
        {600, 300, 600, 300, 0, false},                 // on screen: no sign
        {8000, 300, 1250, 300, 0, true},                 // ahead, level
        {600, -2000, 600, 30, -kPi / 2, true},           // right above: the pointer straight up
        {3000, 900, 1250, 690, std::atan(210.0 / 1750), true},
        {3000, -300, 1250, 30, -std::atan(330.0 / 1750), true},
    };
    for (const auto& c : casos) {
        l->actualiza(c.ex, c.ey);
        EXPECT_EQ(l->x(), c.x);
        EXPECT_EQ(l->y(), c.y);
        // The angle is compared just for a visible sign; a hidden one has no direction to show.
        if (c.visible) {
            EXPECT_NEAR(l->flecha()->rotation(), c.rot, 1e-6) << c.ex << "," << c.ey;
        }
        EXPECT_EQ(l->visible(), c.visible) << c.ex << "," << c.ey;
    }
    // The blinking clip: the special's picture, then the empty frame.
    ASSERT_EQ(l->letrero()->numFrames(), 1 + int(VoltEscenario::texturas("ee_empty").size()));
    auto foto = solido(60, 60);
    l->changeFoto(foto);
    EXPECT_EQ(l->letrero()->frameTexture(0), foto);
}

TEST_F(RoadFixture, VidasHolderMuestraLaDistanciaYLosTresResultados) {
    auto v = VidasHolder::create();
    EXPECT_EQ(v->score(), "0 m");
    v->setScore(12.0);
    EXPECT_EQ(v->score(), "12 m");
    v->setScore2(24);
    EXPECT_EQ(v->score2(), 24);
    EXPECT_EQ(v->fila(1)->text(), "24 m");
    EXPECT_EQ(v->fila(0)->text(), "");
    v->setScore1(15);
    // The total follows the two results: 15 + 24. Result 1 belongs to row 0 and result 2 to row 1.
    EXPECT_EQ(v->total(), 39);
    v->reset();
    EXPECT_EQ(v->score(), "0 m");
    EXPECT_EQ(v->score2(), 0);
    EXPECT_EQ(v->fila(1)->text(), "");
    // After a reset the same metres are written again.
    v->setScore(12.0);
    EXPECT_EQ(v->score(), "12 m");
}

TEST_F(RoadFixture, LetreroMetrosMuestraElTotal) {
    auto l = LetreroMetros::create();
    EXPECT_EQ(l->texto->text(), "0 mts.");
    l->setMetros(39);
    EXPECT_EQ(l->texto->text(), "39 mts.");
    EXPECT_EQ(l->tipo, "movil");
}

// The frames add up to 24, 46, 70 and 75, or about 1, 1.92, 2.92 and 3.13 seconds. The checks thus
// fall on arrival, late in the pause, on the way up, and just past the callback at 3 seconds.
TEST_F(RoadFixture, TablaRoundBajaEsperaSubeYDevuelveElTurnoALosTresSegundos) {
    auto padre = engine::Sprite::create();
    auto t = TablaRound::create(360);
    int fines = 0;
    t->setAlTerminar([&] { ++fines; });
    EXPECT_EQ(t->x(), 640);
    EXPECT_EQ(t->y(), -200);
    t->setScore("24 m");
    t->setMensaje("frase2");
    t->finRound(*padre);
    EXPECT_EQ(t->parent(), padre.get());
    avanza(1);
    EXPECT_NEAR(t->y(), 360, 1e-3);
    avanza(0.9);
    EXPECT_NEAR(t->y(), 360, 1e-3); // it stays until 2 s
    avanza(1);
    EXPECT_EQ(fines, 0);
    EXPECT_LT(t->y(), 360);
    avanza(0.2);
    EXPECT_EQ(fines, 1);
    EXPECT_EQ(t->y(), -200);

    // A reset in the middle takes the board away and cancels the callback.
    t->finRound(*padre);
    // 1.5 seconds is inside the pause, with the rise and the callback still pending. The 3 seconds
    // after the reset would be enough to fire it, so a count still at 1 proves the cancellation.
    avanza(1.5);
    t->reset();
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(t->y(), -200);
    avanza(3);
    EXPECT_EQ(fines, 1);
}
