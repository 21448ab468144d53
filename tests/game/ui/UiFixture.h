#pragma once

#include "../ArteHeadless.h"

#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/App.h"
#include "engine/platform/MainThreadQueue.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace volt::test {

// A headless application of w x h with the baked common and menu atlases and the fonts loaded,
// and the UI services pointed at recorders instead of the controller and the sound manager.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { arranca(1280, 720); }
    void TearDown() override { para(); }

    void arranca(int w, int h) {
        VoltMain::screenWidth = w;
        VoltMain::screenHeight = h;
        VoltMain::scaleFactor = 1;
        VoltMain::hd = "";
        app = abreAppHeadless(w, h);
        ASSERT_TRUE(app);
        cargaArte({"fuente", "comun", "voltmain"});
        ASSERT_TRUE(Arte::assets().getTexture("tabla_center")) << "baked media missing in " << VOLT_MEDIA_BUILD_DIR;
        instalaGanchos();
    }

    void para() {
        // The hooks go first because they capture this fixture. The app goes last because its
        // stage must still let go of the widgets before their textures are disposed.
        ServiciosUI::restablece();
        engine::MainThreadQueue::instance().clear();
        app->stage().removeChildren();
        Arte::dispose();
        app.reset();
    }

    void instalaGanchos() {
        ServiciosUI::Ganchos g;
        g.playInterfaz = [this](const std::string& id) { sonidos.push_back(id); };
        g.cambiaPantalla = [this](const std::string& n) { pantallas.push_back(n); };
        g.regresaPantalla = [this] { ++regresos; };
        g.onMusica = [this] { musicaMuda = !musicaMuda; };
        g.onFX = [this] { fxMudo = !fxMudo; };
        g.isMusicaActivo = [this] { return musicaMuda; };
        g.isFXActivo = [this] { return fxMudo; };
        g.abreDireccion = [this](const std::string& d) { direcciones.push_back(d); };
        g.salir = [this] { ++salidas; };
        ServiciosUI::setGanchos(g);
    }

    // A touch of one phase sent straight to `target` (as the application does after the hit
    // test), with a chosen timestamp.
    static void toca(const engine::DisplayObjectPtr& target, engine::TouchPhase phase, float x, float y,
                     double ts = 0, float prevX = NAN, float prevY = NAN) {
        engine::Touch t;
        t.phase = phase;
        t.globalX = x;
        t.globalY = y;
        // NAN means that no previous point was given, and the touch then reports no movement. It
        // needs isnan because NAN compares unequal even to itself.
        t.previousGlobalX = std::isnan(prevX) ? x : prevX;
        t.previousGlobalY = std::isnan(prevY) ? y : prevY;
        t.timestamp = ts;
        t.target = target;
        engine::TouchEvent e({t}, ts);
        target->dispatchEvent(e);
    }

    std::unique_ptr<engine::App> app;
    std::vector<std::string> sonidos, pantallas, direcciones;
    int regresos = 0, salidas = 0;
    bool musicaMuda = false, fxMudo = false;
};

} // namespace volt::test
