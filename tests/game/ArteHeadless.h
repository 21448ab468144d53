#pragma once

// How the game's tests start what the game itself would have running: a headless application
// the size of the game's screen, and the baked atlases in the game's picture store.

#include "VoltMain.h"
#include "engine/platform/App.h"
#include "engine/platform/MainThreadQueue.h"
#include "voltTilin/arte/Arte.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace volt::test {

// A headless application with a w x h output whose stage is the game's screen (VoltMain's
// screenWidth x screenHeight, which the caller has set or measured).
inline std::unique_ptr<engine::App> abreAppHeadless(int w = 1280, int h = 720) {
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.outputWidth = w;
    cfg.outputHeight = h;
    cfg.stageWidth = float(VoltMain::screenWidth);
    cfg.stageHeight = float(VoltMain::screenHeight);
    auto app = std::make_unique<engine::App>();
    std::string err;
    if (!app->init(cfg, &err)) {
        ADD_FAILURE() << "the headless application did not start: " << err;
        return nullptr;
    }
    return app;
}

// The baked atlases `nombres` (paths under the media folder without the extension: "fuente",
// "comun", "clasico/clasico") loaded into the game's store at once; with "fuente" among them the
// game's fonts are registered too.
inline void cargaArte(std::initializer_list<std::string> nombres, const std::string& media = VOLT_MEDIA_BUILD_DIR) {
    Arte::setMediaDir(media);
    auto& a = Arte::assets();
    for (const auto& n : nombres) {
        a.enqueue(media + "/" + n + ".png");
        a.enqueue(media + "/" + n + ".xml");
    }
    a.loadQueueNow();
    engine::MainThreadQueue::instance().drain();
    for (const auto& n : nombres)
        if (n == "fuente") Arte::registraFuentes();
}

} // namespace volt::test
