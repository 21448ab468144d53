// Pictures of the baked scenery for looking at: set VOLT_SCENERY_SHOTS to a folder and run
//   test_game_scenery --gtest_filter='Snapshot.*'
// It writes clasico_dia<step>.png for the day steps 0, 2, 4 and 6, terror_dia<step>.png and one
// raised-camera view, one view of the star field above the sky and one of the sky half-way through a
// change (<stage>_cambio.png) per stage. Without the variable the test is skipped.
#include "engine/assets/AssetManager.h"
#include "engine/platform/App.h"
#include "util/Random.h"
#include "voltClasico/arte/EscenarioClasico.h"
#include "voltTerror/arte/EscenarioTerror.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace volt;

namespace {

TEST(Snapshot, SceneryAtDaySteps) {
    const char* dir = std::getenv("VOLT_SCENERY_SHOTS");
    if (!dir) GTEST_SKIP() << "VOLT_SCENERY_SHOTS not set";
    std::filesystem::create_directories(dir);
    const std::string media = VOLT_MEDIA_BUILD_DIR;

    engine::App app;
    engine::AppConfig cfg;
    cfg.headless = true;
    std::string error;
    ASSERT_TRUE(app.init(cfg, &error)) << error;

    for (const std::string stage : {"clasico", "terror"}) {
        engine::AssetManager assets(1);
        assets.enqueue(media + "/" + stage + "/" + stage + ".png");
        assets.enqueue(media + "/" + stage + "/" + stage + ".xml");
        assets.loadQueueNow();
        ASSERT_TRUE(assets.getTexture("pasto")) << stage;

        auto juggler = std::make_shared<engine::Juggler>();
        EscenarioContexto ctx;
        ctx.ancho = 1280;
        ctx.alto = 720;
        ctx.juggler = juggler;
        // The terror sky's stars are placed at random: seeded, the pictures are the same every time.
        Random::seed(1);
        ctx.aleatorio = [] { return Random::random(); };
        ctx.rutaEspacio = media + "/clasico/espacio.png";
        EscenarioContexto::usarAssets(ctx, assets);
        EscenarioBase::indexDia = 0;
        EscenarioBasePtr e = stage == "clasico" ? EscenarioBasePtr(EscenarioClasico::create(ctx))
                                                : EscenarioBasePtr(EscenarioTerror::create(ctx));
        app.stage().addChild(e);
        app.step(); // the space picture arrives
        e->reset();
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) juggler->advanceTime(1.0 / 24);
        };
        for (int paso = 0; paso < 8; ++paso) {
            if (paso > 0) {
                e->cambiaDia();
                frames(12);
                // Half-way through a change: the old sky fading out over the new one.
                if (paso == 1) {
                    ASSERT_TRUE(app.screenshot(std::string(dir) + "/" + stage + "_cambio.png", &error)) << error;
                }
                frames(18);
            }
            if (stage == "terror" || paso % 2 == 0) {
                std::string file = std::string(dir) + "/" + stage + "_dia" + std::to_string(paso) + ".png";
                ASSERT_TRUE(app.screenshot(file, &error)) << error;
            }
        }
        // The camera high above the ground, mid-flight.
        e->reset();
        e->mueveX(777);
        e->mueveY(450);
        ASSERT_TRUE(app.screenshot(std::string(dir) + "/" + stage + "_alto.png", &error)) << error;
        // So high that the sky's top edge comes down and the star field shows above it.
        e->mueveY(3150);
        ASSERT_TRUE(app.screenshot(std::string(dir) + "/" + stage + "_espacio.png", &error)) << error;
        e->removeFromParent();
    }
}

} // namespace
