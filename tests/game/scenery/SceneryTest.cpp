/*
 * Drives the scenery of both stages without a window and checks parallax, strip layout, shadow,
 * day cycle, sun and moon. The fixture starts a headless app, fills a map with plain textures and
 * gives the scenery a context whose two lookups read that map. A test then creates a scenery,
 * calls it as a round would and advances the shared juggler by hand to let the tweens run. The day
 * step is the static EscenarioBase::indexDia, which outlives a scenery, so it has to be zeroed
 * before each test.
 */
#include "engine/platform/App.h"
#include "voltClasico/arte/EscenarioClasico.h"
#include "voltClasico/arte/Sol.h"
#include "voltTerror/arte/EscenarioTerror.h"
#include "voltTerror/arte/Luna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace volt;

namespace {

// A headless app (for textures) and a scenery built from plain textures of known sizes.
struct Escena : ::testing::Test {
    // Members are destroyed in reverse order, so the app outlives the juggler, the textures and
    // the context declared after it.
    engine::App app;
    std::shared_ptr<engine::Juggler> juggler = std::make_shared<engine::Juggler>();
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> tex;
    // Passed to create, so a test that needs another scale, random source or lookup must change it
    // before that call.
    EscenarioContexto ctx;

    void SetUp() override {
        engine::AppConfig cfg;
        cfg.headless = true;
        std::string error;
        ASSERT_TRUE(app.init(cfg, &error)) << error;
        // The sizes matter: the expected positions below are worked out from them, such as 720 -
        // 320 for the top of the mountains.
        auto add = [&](const char* n, int w, int h) { tex[n] = engine::Texture::solid(w, h, 0xFFFFFFFF); };
        add("pasto", 1024, 110);
        add("pinos", 1024, 220);
        add("cementerio", 1024, 220);
        add("montañas", 1024, 320);
        add("sol", 200, 200);
        add("luna", 180, 160);
        add("star1", 8, 8);
        add("star2", 12, 12);
        add("sombra0001", 126, 48);
        add("sombra0002", 126, 48);
        ctx.ancho = 1280;
        ctx.alto = 720;
        ctx.juggler = juggler;
        // An unknown name gives a null texture; indexing the map instead would insert an empty
        // entry.
        ctx.textura = [this](std::string_view n) {
            auto it = tex.find(n);
            return it == tex.end() ? nullptr : it->second;
        };
        // Returns the textures whose name starts with the prefix. The map is sorted, so sombra0001
        // comes before sombra0002 and the frames stay in order.
        ctx.texturas = [this](std::string_view p) {
            std::vector<std::shared_ptr<engine::Texture>> v;
            for (auto& [n, t] : tex)
                if (n.rfind(p, 0) == 0) v.push_back(t);
            return v;
        };
        // A static left at some other step by an earlier test would start this one in the middle
        // of the day.
        EscenarioBase::indexDia = 0;
    }
    // Advances the round's clock in frames of 1/24 s, as the round does.
    void avanza(double s) {
        // The last frame is shorter when the time is no multiple of 1/24: 1.01 s is 24 full frames
        // and one of about 0.01 s. The 1e-9 bound stops rounding residue from adding an extra
        // frame.
        for (; s > 1e-9; s -= 1.0 / 24) juggler->advanceTime(std::min(s, 1.0 / 24));
    }
};

TEST_F(Escena, ParallaxOfTravelAndCameraRise) {
    auto e = EscenarioClasico::create(ctx);
    // 1000 units in frames of 25: the ground moves 1000 (wrapped by 1024), trees 1000/30, mountains 1000/60.
    for (int i = 0; i < 40; ++i) e->mueveX(25);
    EXPECT_NEAR(e->piso()->corx, -1000, 1e-9);
    EXPECT_NEAR(e->pinos()->corx, -1000.0 / 30, 1e-9);
    EXPECT_NEAR(e->montanas()->corx, -1000.0 / 60, 1e-9);
    // corx keeps the fraction while x is rounded to a whole unit: -33.33 gives -33 and -16.67
    // gives -17. Accumulating the rounded value would make the slow layers drift.
    EXPECT_EQ(e->pinos()->x(), -33);
    EXPECT_EQ(e->montanas()->x(), -17);
    // Past one texture width the ground wraps back into (-1024, 0].
    e->mueveX(100);
    // 1100 units of travel in all, and -1100 + 1024 = -76.
    EXPECT_NEAR(e->piso()->corx, -76, 1e-9);
    EXPECT_EQ(e->piso()->x(), -76);
    // A single huge step stays inside the strip too.
    e->mueveX(5000);
    // Adding one width to -5076 would still leave -4052, so the wrap has to remove as many widths
    // as fit.
    EXPECT_GT(e->piso()->corx, -1024);
    EXPECT_LE(e->piso()->corx, 0);

    // A rise of 600 is divided by 1 for the ground, 3 for the pines, 5 for the mountains, 6 for
    // the sky and 100 for space; the sun stays put.
    e->mueveY(600);
    EXPECT_FLOAT_EQ(e->pisoAll()->y(), 600);
    EXPECT_FLOAT_EQ(e->pinos()->y(), 200);
    EXPECT_FLOAT_EQ(e->montanas()->y(), 120);
    EXPECT_FLOAT_EQ(e->cielo()->y(), 100);
    EXPECT_FLOAT_EQ(e->espacio()->y(), 6);
    EXPECT_FLOAT_EQ(e->sol()->y(), 0);
    e->centraY();
    for (float y : {e->pisoAll()->y(), e->pinos()->y(), e->montanas()->y(), e->cielo()->y(), e->espacio()->y()})
        EXPECT_EQ(y, 0);
}

TEST_F(Escena, StripsCoverTwiceTheScreenAndSitOnItsBottom) {
    for (float scale : {1.0f, 0.5f}) {
        ctx.scaleFactor = scale;
        auto e = EscenarioClasico::create(ctx);
        const auto& capa = *e->montanas();
        // At the reduced scale the copies are placed 1023 apart although the texture is 1024 wide,
        // so neighbours overlap by one unit.
        const float paso = scale < 1 ? 1023 : 1024;
        EXPECT_EQ(capa.limite, paso);
        // Two copies would reach only 2048 of the required 2560, so at least three are needed.
        ASSERT_GE(capa.numCopias() * paso, 2 * 1280);
        EXPECT_FLOAT_EQ(capa.getChildAt(1)->x(), paso);
        EXPECT_FLOAT_EQ(capa.getChildAt(0)->y(), 720 - 320);
        EXPECT_FLOAT_EQ(e->sombra()->y(), 720 - 110 + 60);
        EXPECT_FLOAT_EQ(e->sombra()->x(), 160);
    }
}

TEST_F(Escena, ShadowScaleAndReset) {
    auto e = EscenarioClasico::create(ctx);
    e->mueveSombra(0);
    EXPECT_FLOAT_EQ(e->sombra()->scaleX(), 0.5f);
    e->mueveSombra(250);
    EXPECT_FLOAT_EQ(e->sombra()->scaleY(), 1.0f);
    e->golpeSombra();
    // One step of 0.04 s is enough for the struck shadow to reach its second frame.
    avanza(1.0 / 25);
    EXPECT_EQ(e->sombra()->currentFrame(), 1);
    e->sombra()->setVisible(false);
    e->resetSombra();
    EXPECT_TRUE(e->sombra()->visible());
    EXPECT_FLOAT_EQ(e->sombra()->scaleX(), 1);
    EXPECT_EQ(e->sombra()->currentFrame(), 0);
    avanza(1);
    EXPECT_EQ(e->sombra()->currentFrame(), 0) << "a reset shadow rests on its first frame";
}

TEST_F(Escena, DayCycleSkyWrapsAndResetLeavesStepZero) {
    auto e = EscenarioClasico::create(ctx);
    auto& cielo = *e->cielo();
    EXPECT_EQ(cielo.colorArriba(), 0x1180F0u);
    // The eighth change brings the index back to 0, so the loop covers the wrap as well.
    for (int paso = 1; paso <= 8; ++paso) {
        e->cambiaDia();
        EXPECT_EQ(EscenarioBase::indexDia, paso % 8);
        EXPECT_TRUE(cielo.cambiando());
        // The change lasts no longer than the 1.01 s advanced here, and a single child afterwards
        // shows that the old sky was removed.
        avanza(1.01);
        EXPECT_FALSE(cielo.cambiando());
        EXPECT_EQ(cielo.numChildren(), 1);
        EXPECT_EQ(cielo.colorArriba(), EscenarioClasico::kColores[paso % 8]);
        EXPECT_EQ(cielo.colorAbajo(), EscenarioClasico::kColores2[paso % 8]);
        EXPECT_FLOAT_EQ(cielo.bg()->alpha(), 1);
    }

    // A reset in the middle of a change, and one far into the day: always the opaque step-0 sky alone.
    for (int pasos : {8, 3}) {
        // The clock stands still between these changes, so they pile up. After 8 of them the index
        // is already 0 while the sky is still changing, so reset cannot rely on the index alone.
        for (int i = 0; i < pasos; ++i) e->cambiaDia();
        avanza(0.5);
        e->mueveX(300);
        e->mueveY(90);
        e->reset();
        EXPECT_EQ(EscenarioBase::indexDia, 0);
        EXPECT_EQ(cielo.numChildren(), 1);
        EXPECT_FALSE(cielo.cambiando());
        EXPECT_EQ(cielo.colorArriba(), 0x1180F0u);
        EXPECT_FLOAT_EQ(cielo.bg()->alpha(), 1);
        EXPECT_EQ(e->piso()->x(), 0);
        EXPECT_EQ(e->piso()->corx, 0);
        EXPECT_EQ(e->pinos()->y(), 0);
        // A tween that survived the reset would alter the sky during these two seconds.
        avanza(2);
        EXPECT_EQ(cielo.numChildren(), 1);
    }
}

TEST_F(Escena, SunAndMoonThroughTheDay) {
    auto e = EscenarioClasico::create(ctx);
    auto& sol = static_cast<Sol&>(*e->sol());
    // x, y and alpha are where the image rests after the step; they are ignored when hay is false.
    struct Paso { int paso; bool hay; bool luna; float x, y, alpha; };
    const Paso pasos[] = {
        {1, false, false, 0, 0, 0},
        {2, true, false, 540, 720 - 400, 1},
        {3, true, false, 540, 720 - 300, 1},
        {4, true, true, 1280 - 300, -50, 1},
        {5, true, true, (1280 - 180) / 2.0f, (720 - 160) / 2.0f, 0.75f},
        {6, true, true, -50, 720 - 160, 0.5f},
        {7, false, false, 0, 0, 0},
        {0, false, false, 0, 0, 0},
        {1, false, false, 0, 0, 0},
        {2, true, false, 540, 720 - 400, 1},
    };
    // The rows run past the wrap to step 2 again, so a second day must repeat the first.
    for (const auto& p : pasos) {
        e->cambiaDia();
        ASSERT_EQ(EscenarioBase::indexDia, p.paso);
        avanza(1.01);
        // Fatal on mismatch, because the checks below dereference the image.
        ASSERT_EQ(bool(sol.imagen()), p.hay) << "step " << p.paso;
        if (!p.hay) continue;
        EXPECT_EQ(sol.esLuna(), p.luna) << "step " << p.paso;
        EXPECT_NEAR(sol.imagen()->x(), p.x, 0.01) << "step " << p.paso;
        EXPECT_NEAR(sol.imagen()->y(), p.y, 0.01) << "step " << p.paso;
        EXPECT_NEAR(sol.imagen()->alpha(), p.alpha, 0.01) << "step " << p.paso;
    }
    // The sun enters from above, transparent.
    e->reset();
    e->cambiaDia();
    e->cambiaDia();
    EXPECT_NEAR(sol.imagen()->y(), 720 - 800, 0.01);
    EXPECT_NEAR(sol.imagen()->alpha(), 0, 0.01);
    // Reset mid-tween: nothing shown and nothing comes back later.
    e->cambiaDia();
    e->cambiaDia();
    avanza(0.2);
    e->reset();
    EXPECT_FALSE(sol.imagen());
    avanza(2);
    EXPECT_FALSE(sol.imagen());
    EXPECT_EQ(sol.numChildren(), 0);
}

TEST_F(Escena, TerrorMoonStepsAndStars) {
    double r = 0;
    ctx.aleatorio = [&r] { r += 0.01; return r - int(r); };
    auto e = EscenarioTerror::create(ctx);
    auto& luna = static_cast<Luna&>(*e->sol());
    ASSERT_EQ(luna.estrellas().size(), 50u);
    for (const auto& s : luna.estrellas()) {
        EXPECT_GE(s->x(), 0);
        EXPECT_LE(s->x(), 1280);
        EXPECT_EQ(s->x(), float(int(s->x())));
    }
    const float W = 1280, H = 720, w = 180, h = 160;
    EXPECT_FLOAT_EQ(luna.luna()->x(), 3 * W / 4 - w / 2);
    EXPECT_FLOAT_EQ(luna.luna()->y(), H - 400);
    // Entry i belongs to day step i + 1; the last is step 0, where the moon is back at its start.
    const Luna::Posicion esperado[] = {
        {W / 2 - w / 2, 3 * H / 4 - h / 2}, {W / 4 - w / 2, H / 2 - h / 2}, {-100, H / 4 - h / 2},
        {-w / 2 - 50, -h / 2}, {-w, -h / 2}, {W - w / 2 - 100, -h / 2 + 100}, {7 * W / 8 - w / 2, H / 2 - h / 2},
        {3 * W / 4 - w / 2, H - 400},
    };
    for (int i = 0; i < 8; ++i) {
        e->cambiaDia();
        // Step 5 leaves the moon beyond the left edge. Step 6 first puts it past the top right
        // corner, before the clock moves, so it does not cross the whole screen.
        if (EscenarioBase::indexDia == 6) {
            EXPECT_FLOAT_EQ(luna.luna()->x(), W);
            EXPECT_FLOAT_EQ(luna.luna()->y(), -h);
        }
        avanza(1.01);
        EXPECT_NEAR(luna.luna()->x(), esperado[i].x, 0.01) << "step " << EscenarioBase::indexDia;
        EXPECT_NEAR(luna.luna()->y(), esperado[i].y, 0.01) << "step " << EscenarioBase::indexDia;
    }
    // Reset mid-move puts the moon at its start at once; the stars stay.
    e->cambiaDia();
    e->cambiaDia();
    avanza(0.3);
    auto x0 = luna.estrellas()[7]->x();
    e->reset();
    avanza(1);
    EXPECT_FLOAT_EQ(luna.luna()->x(), 3 * W / 4 - w / 2);
    EXPECT_FLOAT_EQ(luna.luna()->y(), H - 400);
    EXPECT_EQ(luna.estrellas()[7]->x(), x0);
    EXPECT_EQ(luna.estrellas().size(), 50u);
    EXPECT_EQ(e->cielo()->colorArriba(), 0x1A0900u);
}

TEST_F(Escena, MissingArtBuildsAnEmptySceneryThatStillWorks) {
    // Calling an empty std::function throws, so the scenery has to test both lookups before using
    // them.
    ctx.textura = nullptr;
    ctx.texturas = nullptr;
    auto e = EscenarioTerror::create(ctx);
    e->mueveX(5000);
    e->mueveY(100);
    e->mueveSombra(3);
    e->golpeSombra();
    for (int i = 0; i < 9; ++i) e->cambiaDia();
    avanza(2);
    e->reset();
    EXPECT_EQ(e->piso()->numCopias(), 0);
    EXPECT_EQ(EscenarioBase::indexDia, 0);
}

} // namespace
