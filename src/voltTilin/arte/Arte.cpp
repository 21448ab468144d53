/*
 * Keeps one engine::AssetManager and loads art into it in groups: each loader queues .png and .xml
 * pairs, and loadQueue's callback passes control to onComplete once the ratio reaches 1. The
 * start-up load also registers the bitmap fonts before it reports. After that the menu and stage
 * groups come and go in the same store, removed by file name without folder or extension. Those
 * names include VoltMain::hd, so it must hold the same value at load and unload.
 */
#include "voltTilin/arte/Arte.h"

#include "VoltMain.h"
#include "engine/assets/PicturePrefetch.h"
#include "engine/display/BitmapFont.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace volt {

namespace {
std::string g_media = "media";
std::unique_ptr<engine::AssetManager> g_assets;

void reportError(const std::string& message) {
    std::fprintf(stderr, "volt: %s\n", message.c_str());
    EventLog::log("error", {{"message", message}});
}
} // namespace

std::string Arte::escenario_;

void Arte::setMediaDir(std::string dir) { g_media = std::move(dir); }
const std::string& Arte::mediaDir() { return g_media; }

// Built on the first call, which is when scaleFactor is read: a later change has no effect until
// dispose() has dropped the store. Without a current App the manager keeps its default decoding.
engine::AssetManager& Arte::assets() {
    if (!g_assets) {
        g_assets = std::make_unique<engine::AssetManager>(VoltMain::scaleFactor);
        // A window decodes while the loading screen moves; a headless run draws only for screenshots,
        // so it decodes a picture when it is first drawn.
        if (auto* app = engine::App::current())
            g_assets->setDecoding(app->config().headless ? engine::AssetManager::Decoding::OnFirstDraw
                                                         : engine::AssetManager::Decoding::OverTurns);
        g_assets->setErrorHandler([](const std::string& e) { EventLog::log("error", {{"message", e}}); });
    }
    return *g_assets;
}

bool Arte::hasAssets() { return g_assets != nullptr; }

// References obtained from assets() dangle after this; the next assets() call builds a new, empty
// store.
void Arte::dispose() {
    engine::PicturePrefetch::clear();
    if (g_assets) g_assets->purge();
    g_assets.reset();
}

namespace {
// The atlases init() loads, by path without the extension.
std::vector<std::string> atlasesInicio() {
    // Shared by prefetchInicio() and init() so that both use identical picture paths.
    return {g_media + "/fuente", g_media + "/comun" + VoltMain::hd, g_media + "/voltmain" + VoltMain::hd};
}
} // namespace

void Arte::prefetchInicio() {
    for (const std::string& base : atlasesInicio()) engine::PicturePrefetch::start(base + ".png");
}

void Arte::init(std::function<void()> onComplete) {
    auto& a = assets();
    for (const std::string& base : atlasesInicio()) {
        a.enqueue(base + ".png");
        a.enqueue(base + ".xml");
    }
    a.loadQueue([onComplete](double ratio) {
        if (ratio < 1) return;
        // Before onComplete, so that text built there finds its fonts.
        registraFuentes();
        if (onComplete) onComplete();
    });
}

// Needs init()'s atlases loaded, since getTexture() takes the glyph pictures from the store. A
// font that cannot be read or parsed is reported and skipped; the others still register.
void Arte::registraFuentes() {
    for (const char* name : {"BestFontEvar", "BestFontEvar70", "BestFontEvar20"}) {
        std::string path = g_media + "/" + name + ".fnt";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            reportError("cannot read " + path);
            continue;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        std::string err;
        auto font = engine::BitmapFont::parse(assets().getTexture(name), ss.str(), &err);
        if (!font) {
            reportError(path + ": " + err);
            continue;
        }
        // Registered by the name the text fields ask for.
        engine::BitmapFont::registerFont(font, name);
    }
}

void Arte::unloadMain() {
    const std::string n = "voltmain" + VoltMain::hd;
    assets().removeTextureAtlas(n);
    assets().removeTexture(n);
}

void Arte::loadMain(std::function<void()> onComplete) {
    auto& a = assets();
    a.enqueue(g_media + "/voltmain" + VoltMain::hd + ".png");
    a.enqueue(g_media + "/voltmain" + VoltMain::hd + ".xml");
    a.loadQueue([onComplete](double ratio) {
        if (ratio >= 1 && onComplete) onComplete();
    });
}

void Arte::loadEscenario(const std::string& escenario, std::function<void()> onComplete) {
    // Remembered for unloadEscenario(), which knows only the latest stage: unload the old one
    // before loading another. "terror" loads from media/terror/ with the default folder.
    escenario_ = escenario;
    auto& a = assets();
    const std::string base = g_media + "/" + escenario + "/" + escenario + VoltMain::hd;
    a.enqueue(base + ".png");
    a.enqueue(base + ".xml");
    a.loadQueue([onComplete](double ratio) {
        if (ratio >= 1 && onComplete) onComplete();
    });
}

void Arte::unloadEscenario() {
    // No stage requested yet: returns before assets() could create a store.
    if (escenario_.empty()) return;
    const std::string n = escenario_ + VoltMain::hd;
    assets().removeTextureAtlas(n);
    assets().removeTexture(n);
}

} // namespace volt
