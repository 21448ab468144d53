#pragma once

#include "../ArteHeadless.h"

#include "engine/platform/App.h"
#include "engine/platform/MainThreadQueue.h"
#include "moviles/Especial.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "util/UtilEspecial.h"
#include "voltEscenario/campo/Campo.h"
#include "voltTilin/RegistroJuegos.h"
#include "voltTilin/VoltClasico.h"
#include "voltTilin/arte/Arte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace volt::test {

// A round (classic unless `escenario` says otherwise) built with the baked art on a headless
// application of the given device size, and any special of its stage built from the registry with
// its atlas loaded and handed to the round.
class RondaFixture : public ::testing::Test {
public:
    void SetUp() override { arranca(1280, 720); }
    void TearDown() override { para(); }

    void arranca(int w, int h) {
        VoltMain::configura(w, h);
        media = VOLT_MEDIA_BUILD_DIR;
        if (!std::filesystem::exists(media + "/clasico/especiales/e_ovni.xml")) GTEST_SKIP() << "no baked media";
        app = abreAppHeadless(w, h);
        ASSERT_TRUE(app);
        Random::seed(7);
        cargaArte({"fuente", "comun" + VoltMain::hd}, media);
        const EntradaJuego* j = RegistroJuegos::busca(escenario);
        ASSERT_TRUE(j) << escenario;
        ronda = j->crea();
        app->stage().addChild(ronda);
        for (int i = 0; i < 40 && ronda->numChildren() == 0; ++i) app->step();
        ASSERT_GT(ronda->numChildren(), 0) << "the round was not built";
        for (int i = 0; i < 10; ++i) app->step();
        ronda->jugar();
        app->step();
        EventLog::setSink(&log);
    }

    void para() {
        EventLog::setSink(nullptr);
        if (ronda) {
            ronda->dispose();
            ronda->removeFromParent();
        }
        especial.reset();
        ronda.reset();
        VoltEscenario::juggler().purge();
        engine::MainThreadQueue::instance().clear();
        if (Arte::hasAssets()) Arte::dispose();
        app.reset();
    }

    // The special `id` ("e_ovni"), its atlas loaded, ready to be caught by the round.
    std::shared_ptr<Especial> prepara(const std::string& id) {
        const EntradaEspecial* r = RegistroEspeciales::busca(id);
        EXPECT_TRUE(r) << id;
        if (!r) return nullptr;
        especial = r->crea();
        Arte::assets().loadQueueNow();
        engine::MainThreadQueue::instance().drain();
        especial->atlas = Arte::assets().getTextureAtlas(especial->nombreAtlas());
        EXPECT_TRUE(especial->atlas) << especial->nombreAtlas();
        especial->setContexto(ronda->contexto());
        // Where the road would have placed it.
        especial->yor = Campo::alturaEspecial(escenario == "terror" ? EtapaCampo::Terror : EtapaCampo::Clasico,
                                              especial->subtipo, VoltMain::screenHeight,
                                              ronda->centroy);
        especial->setY(float(especial->yor + ronda->origeny));
        return especial;
    }

    // The vehicle touches the special at (dx, dy).
    void toca(double dx, double dy) {
        ronda->dx = dx;
        ronda->dy = dy;
        ronda->introEspecial(*especial);
    }

    // Frames until the round is in the state `estado` (or `max`); the count of frames stepped.
    int hasta(VoltEscenario::Estado estado, int max = 1000) {
        int n = 0;
        while (n < max && ronda->banestado != estado) {
            app->step();
            ++n;
        }
        return n;
    }
    // Until the round is back in flight; until the set piece runs (its intro is over).
    int hastaVolver(int max = 1000) { return hasta(VoltEscenario::Vuelo, max); }
    int hastaElEspecial(int max = 1000) { return hasta(VoltEscenario::Especial, max); }

    void pasos(int n) {
        for (int i = 0; i < n; ++i) app->step();
    }

    std::string media;
    std::unique_ptr<engine::App> app;
    std::string escenario = "clasico";
    std::shared_ptr<VoltEscenario> ronda;
    std::shared_ptr<Especial> especial;
    std::ostringstream log;
};

} // namespace volt::test
