/*
 * Lays out an atlas's textures on the app's own stage, takes a screenshot and removes the sheet
 * again. render loads the atlas in a manager of its own, derives a grid from the texture count and
 * the stage's shape, and fills it cell by cell. The caption font is registered beforehand, since
 * the text fields refer to it by name.
 */
#include "util/ContactSheet.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/platform/App.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void registerCaptionFont(engine::AssetManager& fonts, const std::string& mediaDir) {
    if (engine::BitmapFont::find("BestFontEvar20")) return;
    fonts.enqueue(mediaDir + "/fuente.png");
    fonts.enqueue(mediaDir + "/fuente.xml");
    fonts.loadQueueNow();
    std::ifstream in(mediaDir + "/BestFontEvar20.fnt");
    std::stringstream ss;
    ss << in.rdbuf();
    if (auto f = engine::BitmapFont::parse(fonts.getTexture("BestFontEvar20"), ss.str())) engine::BitmapFont::registerFont(f);
}
} // namespace

bool ContactSheet::render(engine::App& app, const std::string& mediaDir, const std::string& atlasPath,
                          const std::string& outPng, std::string* error) {
    using namespace engine;
    const bool ld = endsWith(atlasPath, "-ld");
    // A path such as clasico/clasico-ld gets scale 0.5, any other gets 1.
    AssetManager assets(ld ? 0.5f : 1.0f);
    AssetManager fonts(1.0f);
    registerCaptionFont(fonts, mediaDir);
    assets.enqueue(mediaDir + "/" + atlasPath + ".png");
    assets.enqueue(mediaDir + "/" + atlasPath + ".xml");
    std::string firstError;
    // Has to be in place before loadQueueNow. The first message is kept and reported only if the
    // atlas is missing.
    assets.setErrorHandler([&](const std::string& e) { if (firstError.empty()) firstError = e; });
    assets.loadQueueNow();
    auto atlas = assets.getTextureAtlas(AssetManager::baseName(atlasPath));
    if (!atlas) {
        if (error) *error = firstError.empty() ? "no atlas " + atlasPath : firstError;
        return false;
    }

    const float W = app.stage().stageWidth(), H = app.stage().stageHeight();
    auto names = atlas->getNames();
    const int n = int(names.size());
    // Square-ish cells that fill the stage.
    int cols = std::max(1, int(std::ceil(std::sqrt(n * W / H))));
    int rows = std::max(1, (n + cols - 1) / cols);
    const float cw = W / cols, ch = H / rows, label = std::min(14.0f, ch * 0.2f);

    auto sheet = Sprite::create();
    auto bg = Quad::create(W, H, 0x8A8F99);
    sheet->addChild(bg);
    for (int i = 0; i < n; ++i) {
        float x = (i % cols) * cw, y = (i / cols) * ch;
        // Row plus column gives a checkerboard; i alone would give stripes whenever cols is even.
        auto cell = Quad::create(cw - 2, ch - 2, ((i / cols + i % cols) % 2) ? 0x9EA4AE : 0xB4B9C2);
        cell->setPosition(x + 1, y + 1);
        sheet->addChild(cell);
        auto tex = atlas->getTexture(names[i]);
        auto img = Image::create(tex);
        // The cap of 1 avoids enlarging: in a 160 by 160 cell a 308 by 100 texture gets 154 / 308
        // = 0.5, while a small one keeps its size.
        float s = std::min({(cw - 6) / std::max(1.0f, tex->width()), (ch - label - 6) / std::max(1.0f, tex->height()), 1.0f});
        img->setScale(s);
        img->setPosition(x + (cw - tex->width() * s) / 2, y + 3 + (ch - label - 6 - tex->height() * s) / 2);
        sheet->addChild(img);
        auto caption = TextField::create(cw - 4, label + 2, names[i], "BestFontEvar20", label, 0x1A1A1A);
        caption->setAutoScale(true);
        caption->setPosition(x + 2, y + ch - label - 3);
        sheet->addChild(caption);
    }
    app.stage().addChild(sheet);
    bool ok = app.screenshot(outPng, error);
    // Runs after a failed screenshot too, so the sheet does not stay on the stage.
    sheet->removeFromParent();
    return ok;
}
