/*
 * Builds the loading screen in one pass from back to front: the black quad, the picture if the
 * store has it, then the text on top.
 */
#include "voltTilin/arte/Cargando.h"

#include "VoltMain.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"

#include <cmath>

namespace volt {

std::shared_ptr<Cargando> Cargando::create() {
    auto c = std::shared_ptr<Cargando>(new Cargando());
    c->setName("cargando");
    const float w = float(VoltMain::screenWidth), h = float(VoltMain::screenHeight);
    c->addChild(engine::Quad::create(w, h, 0x000000));
    // Without the picture the text starts at mid-height; otherwise it starts at the picture's
    // lower edge.
    float bottom = h / 2;
    if (auto tex = Arte::assets().getTexture("cargando")) {
        auto img = engine::Image::create(tex);
        // Rounded down to whole units: a 301-wide picture on an 800-wide stage goes to 249, not
        // 249.5.
        img->setPosition(std::floor((w - img->width()) / 2), std::floor((h - img->height()) / 2));
        c->addChild(img);
        bottom = img->y() + img->height();
    }
    auto text = engine::TextField::create(w, 70, Lenguaje::L("cargando"), "BestFontEvar70", 70, 0xFFFFFF);
    text->setY(bottom);
    c->addChild(text);
    return c;
}

Cargando::Cargando() = default;

} // namespace volt
