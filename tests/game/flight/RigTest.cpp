// The vehicle and the launch rig with the real classic art on a headless application.
#include "../ArteHeadless.h"

#include "engine/display/Stage.h"
#include "voltEscenario/arte/BarraGasolina.h"
#include "voltEscenario/arte/Caballo.h"
#include "voltEscenario/arte/ColaCaballo.h"
#include "voltEscenario/arte/Flecha.h"
#include "voltEscenario/arte/Gato.h"
#include "voltEscenario/arte/Nave.h"
#include "voltEscenario/Turbinas.h"
#include "voltTilin/VoltEscenario.h"

#include <cmath>
#include <cstdlib>

namespace volt {
namespace {

// Length in seconds of one step made by frame(), so n frames stand for n/24 seconds: 50 frames are
// about 2.08 s.
constexpr double kFrame = 1.0 / 24;

// The tests share one application and one set of textures, built once for the suite. What they can
// leak into each other is static state: the juggler's animations, the stage's children and the
// pause flag, which TearDown() puts back after each test.
class Rig : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already set in the environment. Both variables have to be in
        // place before the application is opened below.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        VoltMain::configura(1280, 720);
        // Ownership passes to the raw static pointer, because the application must outlive each
        // test object; TearDownTestSuite() deletes it.
        app_ = test::abreAppHeadless().release();
        ASSERT_TRUE(app_);
        test::cargaArte({"comun", "clasico/clasico"});
        ASSERT_TRUE(Arte::assets().getTextureAtlas("clasico"));
    }
    static void TearDownTestSuite() {
        // Teardown runs against the order of setup: animations go first, then the art, and last
        // the application under which the art was loaded.
        VoltEscenario::juggler().purge();
        Arte::dispose();
        delete app_;
        app_ = nullptr;
    }
    void TearDown() override {
        // The juggler is static, so an animation left running here would be advanced by the next
        // test's clock.
        VoltEscenario::juggler().purge();
        app_->stage().removeChildren();
        VoltEscenario::banpausa = false;
    }
    // One display frame: the stage's per-frame handlers, then the round's clock.
    static void frame(int n = 1) {
        // Both clocks are needed for a whole frame. Tests that advance only the juggler leave the
        // stage's per-frame handlers unrun, and the other way round.
        for (int i = 0; i < n; ++i) {
            app_->stage().advanceTime(kFrame);
            VoltEscenario::juggler().advanceTime(kFrame);
        }
    }
    static engine::App* app_;
};
engine::App* Rig::app_ = nullptr;

TEST_F(Rig, ArrowShowsForceAsStripThenChargeFrames) {
    auto f = Flecha::create();
    f->setFuerza(75);
    EXPECT_TRUE(f->flechaP()->visible());
    EXPECT_TRUE(f->flechaI()->visible());
    // Scale and texture coordinate shrink by the same fraction, 75/80 = 0.9375, so the strip is
    // cropped at its end and the picture is not squeezed.
    EXPECT_FLOAT_EQ(f->flechaP()->scaleX(), 75.0f / 80);
    EXPECT_FLOAT_EQ(f->flechaP()->texCoords(1).x, 75.0f / 80);
    f->setFuerza(80);
    // 80 is the first force of the charge look: the strip gives way to the clip, which is attached
    // to the arrow at its frame 0.
    EXPECT_FALSE(f->flechaP()->visible());
    EXPECT_FALSE(f->flechaI()->visible());
    EXPECT_EQ(f->flechaE()->parent(), f->flecha().get());
    EXPECT_EQ(f->flechaE()->currentFrame(), 0);
    // One clip frame per 5 units above 80: 85 gives (85 - 80) / 5 = 1, and 105 gives 5.
    for (auto [n, frameEsperado] : {std::pair{85, 1}, {100, 4}, {105, 5}}) {
        f->setFuerza(n);
        EXPECT_EQ(f->flechaE()->currentFrame(), frameEsperado) << n;
    }
    f->reset();
    EXPECT_EQ(f->flechaE()->parent(), nullptr);
    EXPECT_TRUE(f->flechaI()->visible());
    EXPECT_NEAR(f->flecha()->rotation(), 3.14159265 / 2, 1e-6);
}

TEST_F(Rig, FuelBarFillsNormalThenOverfillBand) {
    auto b = BarraGasolina::create();
    EXPECT_FLOAT_EQ(b->barra()->scaleY(), 1);
    EXPECT_FLOAT_EQ(b->barra2()->scaleY(), 0);
    // The bar starts hidden, shifted left by its own width; salir() below slides it to 0 within
    // half a second of the juggler's clock.
    EXPECT_FLOAT_EQ(b->x(), -b->width());
    struct C {
        double n;
        float normal, extra;
    };
    // The normal band fills over 0 to 20 and the extra one over 20 to 40. So 30 gives a full
    // normal band and (30 - 20) / 20 = 0.5 of the extra.
    for (C c : {C{40, 1, 1}, C{30, 1, 0.5f}, C{20, 1, 0}, C{10, 0.5f, 0}, C{0, 0, 0}}) {
        b->setGas(c.n);
        EXPECT_FLOAT_EQ(b->barra()->scaleY(), c.normal) << c.n;
        EXPECT_FLOAT_EQ(b->barra2()->scaleY(), c.extra) << c.n;
    }
    b->salir();
    VoltEscenario::juggler().advanceTime(0.5);
    EXPECT_FLOAT_EQ(b->x(), 0);
}

TEST_F(Rig, JackRaisesOneStageEvery20UnitsAndCoversTheHeight) {
    auto g = Gato::create(310);
    // Bars come in crossed pairs, one pair per 20 units begun: 310 / 20 gives 15 whole stages plus
    // a partial one, so 16 pairs. The last step below, at height 310, uses indices 30 and 31, the
    // end of the list.
    ASSERT_EQ(g->gatoBarras().size(), 32u);
    for (int paso = 1; paso <= 20; ++paso) {
        const double altura = paso * 15.5;
        g->anima(altura);
        const int etapas = int(altura / 20);
        ASSERT_EQ(g->actuali(), 2 * etapas) << paso;
        const auto& barra = g->gatoBarras()[std::size_t(g->actuali())];
        // The raised pair must reach at least the height left over actuala(); the small term only
        // absorbs rounding.
        EXPECT_GE(barra->alturaRotada() + 1e-9, altura - g->actuala()) << paso;
        EXPECT_FLOAT_EQ(g->gatoBarras()[std::size_t(g->actuali() + 1)]->rotation(), -barra->rotation());
    }
    EXPECT_EQ(g->numChildren(), 32);

    // The burst: every bar flies off and settles back on the resting line, then "complete".
    app_->stage().addChild(g);
    int completos = 0;
    g->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completos; });
    g->explota();
    // The cap on frames turns a burst that never settles into a failed check instead of an endless
    // loop.
    int frames = 0;
    while (g->explotando() && frames < 2000) frame(), ++frames;
    EXPECT_EQ(completos, 1);
    for (const auto& b : g->gatoBarras()) {
        EXPECT_FLOAT_EQ(b->y(), 0);
        EXPECT_FLOAT_EQ(b->rotation(), 0);
    }
    // A pause holds the burst where it is.
    g->reset();
    g->explota();
    frame(3);
    const float y = g->gatoBarras()[0]->y();
    VoltEscenario::banpausa = true;
    frame(10);
    EXPECT_FLOAT_EQ(g->gatoBarras()[0]->y(), y);
}

TEST_F(Rig, HorseStrikesAfterTwoTenthsThenSwingsBack) {
    auto c = Caballo::create();
    int golpes = 0;
    float rotacionAlGolpe = 0;
    c->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) {
        ++golpes;
        // The angle is taken inside the listener, at the moment of the strike, since the legs have
        // swung back to 0 by the end of the test.
        rotacionAlGolpe = c->patas()->rotation();
    });
    c->patada();
    auto& j = VoltEscenario::juggler();
    j.advanceTime(0.19);
    EXPECT_EQ(golpes, 0);
    j.advanceTime(0.02);
    EXPECT_EQ(golpes, 1);
    EXPECT_NEAR(rotacionAlGolpe, -3.14159265 / 2, 1e-5);
    j.advanceTime(0.3);
    EXPECT_NEAR(c->patas()->rotation(), 0, 1e-5);
}

TEST_F(Rig, TailPullIsPaddedToTwoSecondsWithTheTremblingPair) {
    auto c = ColaCaballo::create();
    const auto& j = *c->colaj();
    EXPECT_GE(j.totalTime(), 2.0);
    // Padding goes in pairs of 0.04 s frames and stops as soon as 2 s is reached. Taking one pair
    // off must fall below 2 s: a total of 2.04 would pass, as 1.96 is too short.
    EXPECT_LT(j.totalTime() - 2 * 0.04, 2.0);
    const int n = j.numFrames();
    ASSERT_GT(n, 8);
    EXPECT_EQ(j.frameTexture(n - 2), VoltEscenario::textura("cola_caballo_jala0005"));
    EXPECT_EQ(j.frameTexture(n - 1), VoltEscenario::textura("cola_caballo_jala0006"));
    c->reposo();
    EXPECT_EQ(c->cola()->currentFrame(), 8);
}

TEST_F(Rig, VehicleSpeedLevelsAndTheirThresholds) {
    auto n = Nave::create(360);
    n->initTrajes();
    n->reset();
    EXPECT_EQ(n->avel(), 0);
    // An upper limit belongs to the lower level: exactly 100 is still level 1 and exactly 6400
    // still level 3. Level 0 is the state after reset(), before a first call.
    for (auto [f, nivel] : {std::pair{0.0, 1}, {100.0, 1}, {100.5, 2}, {2500.0, 2}, {6400.0, 3}, {6400.5, 4}}) {
        n->velocidad(f);
        EXPECT_EQ(n->avel(), nivel) << f;
        EXPECT_TRUE(n->anavev()->visible());
    }
    // The same level again leaves the running clip where it is.
    n->velocidad(2000);
    auto clip = n->anavev();
    VoltEscenario::juggler().advanceTime(0.1);
    const double t = clip->currentTime();
    EXPECT_GT(t, 0);
    // 2000 and 1000 are both level 2. Checking the time as well as the pointer catches a restart
    // of the same clip, which would put it back to 0.
    n->velocidad(1000);
    EXPECT_EQ(n->anavev(), clip);
    EXPECT_DOUBLE_EQ(clip->currentTime(), t);
}

TEST_F(Rig, VehicleEndAnimationsCompleteAsTheyShould) {
    auto n = Nave::create(360);
    n->initTrajes();
    app_->stage().addChild(n);
    int completos = 0;
    // Registered again after each reset(). The counts of exactly 1 also require that the listener
    // of the run before is gone, or a later ending would be counted twice.
    auto escucha = [&] { n->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completos; }); };

    n->reset();
    escucha();
    // This ending completes inside the call, with no frame stepped, so a listener has to be in
    // place beforehand.
    n->animacionFin("normal");
    EXPECT_EQ(completos, 1);

    n->reset();
    completos = 0;
    escucha();
    n->animacionFin("choque2");
    // The end falls on frame 51: after 50 frames (2.08 s) nothing has been announced, and one more
    // completes it.
    frame(50);
    EXPECT_EQ(completos, 0);
    frame();
    EXPECT_EQ(completos, 1);

    // A pause freezes the soft wreck; it then ends only once its second clip has played.
    n->reset();
    completos = 0;
    escucha();
    n->animacionFin("choque1");
    frame(10);
    const float r = n->naveBase()->rotation();
    VoltEscenario::banpausa = true;
    // Only the stage is advanced here, so the unchanged rotation shows that its per-frame handler
    // obeys the pause flag, not merely that the juggler stood still.
    app_->stage().advanceTime(kFrame);
    EXPECT_FLOAT_EQ(n->naveBase()->rotation(), r);
    VoltEscenario::banpausa = false;
    frame(30);
    EXPECT_EQ(completos, 0);
    frame(40);
    EXPECT_EQ(completos, 1);
}

TEST_F(Rig, OverForceClipHoldsItsCrackThenBursts) {
    auto n = Nave::create(360);
    n->fuerza();
    const auto& c = *n->anavev();
    ASSERT_GE(c.numFrames(), 7);
    EXPECT_DOUBLE_EQ(c.frameDuration(3), 0.2);
    // The last frame has no texture, so nothing of the vehicle remains drawn once the burst is
    // over.
    EXPECT_EQ(c.frameTexture(c.numFrames() - 1), nullptr);
    for (int i = 4; i < c.numFrames(); ++i) EXPECT_DOUBLE_EQ(c.frameDuration(i), 0.08) << i;
    EXPECT_FALSE(n->naveBase()->visible());
    EXPECT_FALSE(n->turbinas()->visible());
}

TEST_F(Rig, CollisionBoxSitsThirtyUnitsUpTheVehicleAxis) {
    auto n = Nave::create(360);
    n->setX(160);
    n->setPosY(670);
    n->setRotacion(0);
    auto r = n->getColitionBounds();
    // 38 leads from the box's corner to its centre, which is (x + 30 sin r, y - 30 cos r). At
    // rotation 0 that is (160, 670 - 30) = (160, 640); at a quarter turn it is (190, 670).
    EXPECT_NEAR(r.x + 38, 160, 1e-4);
    EXPECT_NEAR(r.y + 38, 640, 1e-4);
    n->setRotacion(3.14159265358979 / 2); // nose down: the axis points back
    r = n->getColitionBounds();
    EXPECT_NEAR(r.x + 38, 190, 1e-3);
    EXPECT_NEAR(r.y + 38, 670, 1e-3);
    // The same object is returned each time, so a kept reference would change with a later call; r
    // above is a copy.
    EXPECT_EQ(&n->getColitionBounds(), &n->getColitionBounds());
}

} // namespace
TEST_F(Rig, TurbinesDrainPushAndRefillByTheTank) {
    struct Caso {
        const char* nombre;
        double poder;       // the tank when the touch begins (or the refill starts)
        int sostiene;       // frames held; -1: no touch, the refill alone
        int despues;        // frames after the release
        double poderFinal, empujeY, empujeX;
    };
    const Caso casos[] = {
        // A full tank held until it runs dry: 21 frames of thrust, then the turbines stop themselves.
        {"full tank held", 20, 30, 0, 0, -52.5, 5.25},
        // Released at 7, the tank is back at 20 after 52 frames and stays there.
        {"release at 7", 20, 13, 60, 20, -32.5, 3.25},
        // The refill never lowers an overfilled tank.
        {"overfilled tank", 35, -1, 10, 35, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto n = Nave::create(360);
        n->setPoder(c.poder);
        Turbinas t;
        std::uint64_t cuadro = 0;
        double dx = 0, dy = 0;
        if (c.sostiene >= 0) {
            t.enciende(*n, dx, dy, cuadro);
            for (int i = 0; i < c.sostiene; ++i) t.paso(*n, dx, dy, ++cuadro);
        }
        // Called even when no touch came before, as this is what starts the refill in the last
        // case. It adds no thrust: 13 held frames yield exactly 13 pushes.
        t.apaga(*n, dx, dy, cuadro);
        for (int i = 0; i < c.despues; ++i) t.paso(*n, dx, dy, ++cuadro);
        EXPECT_DOUBLE_EQ(n->poder(), c.poderFinal);
        EXPECT_DOUBLE_EQ(dy, c.empujeY);
        EXPECT_DOUBLE_EQ(dx, c.empujeX);
        EXPECT_FALSE(t.drenando());
    }
}

TEST_F(Rig, CatchingTheSpecialFillsALowTankAndLetsAFullerOneDrainOn) {
    auto n = Nave::create(360);
    Turbinas t;
    double dx = 0, dy = 0;
    n->setPoder(10);
    t.enciende(*n, dx, dy, 0);
    // A tank below 20 is raised to 20 and the drain is cut off; one above it keeps its surplus and
    // its drain.
    t.alTocarEspecial(*n);
    EXPECT_EQ(n->poder(), 20);
    EXPECT_FALSE(t.drenando());

    n->setPoder(30);
    t.enciende(*n, dx, dy, 1);
    t.alTocarEspecial(*n);
    EXPECT_EQ(n->poder(), 30);
    ASSERT_TRUE(t.drenando());
    // The drain goes on through the set piece, adding its thrust to the special's velocity.
    t.paso(*n, dx, dy, 2);
    EXPECT_EQ(n->poder(), 29);
    // A single push in total: neither enciende() nor alTocarEspecial() has added thrust, only the
    // one step.
    EXPECT_EQ(dy, -2.5);
}

} // namespace volt
