// The software renderer's fast paths (whole upright rectangles copied, opaque pieces unblended,
// fills, the backdrop and scaled pictures drawn from caches) draw the picture the plain triangles
// drew: a round in flight and the menu, compared pixel by pixel with a small tolerance (the copied
// rectangles land up to a pixel apart at their edges).
#include "VoltMain.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "runner/HeadlessRunner.h"
#include "runner/Script.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/arte/Arte.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Draws the stage as it stands, then reads it back as RGBA, four bytes a pixel with no padding
// between rows. The fast path switch must be set before the call, since the drawing happens here.
std::vector<std::uint8_t> pixels(engine::App& app) {
    app.render();
    std::vector<std::uint8_t> out(std::size_t(app.outputWidth()) * app.outputHeight() * 4);
    SDL_RenderReadPixels(app.renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), app.outputWidth() * 4);
    return out;
}

struct Diferencia {
    double media = 0;    // mean difference per channel
    double lejanos = 0;  // share of pixels with a channel more than 24 apart
};

// Alpha is left out. Both pictures must have the same size and at least one pixel, as the results
// divide by the pixel count. For two pixels, one 30 apart in red only and the other equal, media
// is 30 / 6 = 5 and lejanos is 1 / 2 = 0.5.
Diferencia diferencia(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Diferencia d;
    std::size_t n = a.size() / 4, lejos = 0;
    double suma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int mayor = 0;
        for (int c = 0; c < 3; ++c) {
            int x = std::abs(int(a[i * 4 + c]) - int(b[i * 4 + c]));
            suma += x;
            mayor = std::max(mayor, x);
        }
        if (mayor > 24) ++lejos;
    }
    d.media = suma / double(n * 3);
    d.lejanos = double(lejos) / double(n);
    return d;
}

} // namespace

TEST(FastPathPicture, TheRoundAndTheMenuLookAsBefore) {
    engine::AudioDevice::instance().setSwitchedOff(true);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    volt::Random::seed(7);
    volt::VoltMain::configura(1280, 720);
    engine::App app;
    engine::AppConfig c;
    c.headless = true;
    c.stageWidth = float(volt::VoltMain::screenWidth);
    c.stageHeight = float(volt::VoltMain::screenHeight);
    ASSERT_TRUE(app.init(c));
    volt::EventLog::setFrameSource([&app] { return app.frameCount(); });
    volt::Arte::setMediaDir(VOLT_MEDIA_BUILD_DIR);
    const auto data = std::filesystem::temp_directory_path() / ("volt-fastpath-" + std::to_string(::getpid()));
    volt::MainGame::Opciones o;
    o.dataDir = data.string();
    o.autoStart = "clasico";
    {
        volt::VoltMain root(app, VOLT_MEDIA_BUILD_DIR, o);
        auto compara = [&](const char* what) {
            SCOPED_TRACE(what);
            app.renderer().setFastPaths(false);
            auto antes = pixels(app);
            app.renderer().setFastPaths(true);
            // A few frames first: pictures cached from the second frame on are then drawn from the caches.
            app.render();
            app.render();
            auto ahora = pixels(app);
            Diferencia d = diferencia(antes, ahora);
            EXPECT_LT(d.media, 4.0);
            EXPECT_LT(d.lejanos, 0.06);
        };
        auto juega = [&](const std::string& texto) {
            std::string error;
            auto script = volt::Script::parse(texto, error);
            ASSERT_TRUE(script) << error;
            volt::HeadlessRunner runner(app, std::move(*script), 20000);
            ASSERT_EQ(runner.run(error), 0) << error;
        };
        juega("wait launch_start\nframes 5\n");
        compara("aiming");
        juega("down 640 360\nframes 6\nup 640 360\nframes 2\ndown 640 360\nframes 20\nup 640 360\nframes 40\n");
        compara("flying");
        app.stage().removeChildren();
    }
    volt::Arte::dispose();
    volt::EventLog::setFrameSource(nullptr);
    engine::AudioDevice::instance().setSwitchedOff(false);
    std::filesystem::remove_all(data);
}
