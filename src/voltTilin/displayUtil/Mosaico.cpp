/*
 * Covers a rectangle with overlapping copies of a texture, or places a single copy, adding every
 * piece as a tinted image child of the destination sprite.
 */
#include "voltTilin/displayUtil/Mosaico.h"

#include "engine/display/Image.h"

#include <algorithm>

namespace volt {

void Mosaico::llena(engine::Sprite& destino, const std::shared_ptr<engine::Texture>& textura, float x, float y,
                    float w, float h, std::uint32_t color) {
    if (!textura || w <= 0 || h <= 0) return;
    const float tw = textura->width(), th = textura->height();
    // The step is the tile size less the overlap, so a texture no larger than the overlap would
    // never advance the loops.
    if (tw <= kTraslape || th <= kTraslape) return;
    const float pasoX = tw - kTraslape, pasoY = th - kTraslape;
    for (float ty = 0; ty < h; ty += pasoY) {
        const float hh = std::min(th, h - ty);
        for (float tx = 0; tx < w; tx += pasoX) {
            // With tw 50 and w 120 the tiles start at 0, 48 and 96, the last 24 wide and cropped
            // to 24/50.
            const float ww = std::min(tw, w - tx);
            auto img = engine::Image::create(textura);
            img->setSize(ww, hh);
            img->setCrop(ww / tw, hh / th);
            img->setColor(color);
            img->setPosition(x + tx, y + ty);
            destino.addChild(img);
            // Otherwise a 50-wide tile over a 50-wide area would get a second, 2-wide sliver at
            // 48.
            if (tx + tw >= w) break; // this tile reaches the edge
        }
        if (ty + th >= h) break;
    }
}

void Mosaico::pone(engine::Sprite& destino, const std::shared_ptr<engine::Texture>& textura, float x, float y,
                   std::uint32_t color) {
    if (!textura) return;
    auto img = engine::Image::create(textura);
    img->setColor(color);
    img->setPosition(x, y);
    destino.addChild(img);
}

} // namespace volt
