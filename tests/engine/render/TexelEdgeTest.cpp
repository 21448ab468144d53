// Atlas sheets are cut to what their textures use, so their sides are seldom powers of two. Every
// region of such a sheet must still be drawn from its own texels on the software renderer: not from
// the row or column before it, which the renderer's truncation of u * size would pick when the
// coordinate made from the region's edge comes out a hair below it.
#include "engine/display/Texture.h"
#include "engine/render/Renderer.h"
#include "tests/engine/SoftwareTarget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// A w x h sheet whose every texel tells its column (red, green) and row (blue, alpha high bits).
std::shared_ptr<Texture> numberedSheet(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* q = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            q[0] = std::uint8_t(x & 0xFF);
            q[1] = std::uint8_t(x >> 8);
            q[2] = std::uint8_t(y & 0xFF);
            q[3] = 255;
        }
    auto t = Texture::fromSurface(s, 1);
    t->root()->setOpaque(true);
    SDL_FreeSurface(s);
    return t;
}

// Draws the sheet's texel (x, y) as one output pixel at (0, 0), its coordinates made as a texture's
// are (position / size), and returns what landed there as 0xRRGGBB.
std::uint32_t drawTexel(SoftwareTarget& out, const std::shared_ptr<Texture>& sheet, int x, int y) {
    const auto* root = sheet->root().get();
    const float W = float(root->pixelWidth()), H = float(root->pixelHeight());
    const float u0 = float(x) / W, u1 = float(x + 1) / W, v0 = float(y) / H, v1 = float(y + 1) / H;
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {{{0, 0}, white, {u0, v0}},
                                {{1, 0}, white, {u1, v0}},
                                {{0, 1}, white, {u0, v1}},
                                {{1, 1}, white, {u1, v1}}};
    out.renderer->beginFrame(0x000000, Matrix());
    out.renderer->addQuad(root, quad);
    out.renderer->endFrame();
    return out.pixel(0, 0) >> 8;
}

} // namespace

TEST(TexelEdge, EveryRowAndColumnOfSheetsOfAnySizeDrawsItsOwnTexels) {
    // Sizes of sheets the bake makes (the classic stage's, a special's), a power of two among them.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{2048, 1116}, {1015, 921}, {964, 546}, {512, 512}}) {
        SoftwareTarget out(4, 4);
        auto sheet = numberedSheet(w, h);
        ASSERT_TRUE(sheet);
        int wrongRows = 0, wrongColumns = 0;
        for (int y = 0; y < h; ++y)
            wrongRows += (drawTexel(out, sheet, 0, y) & 0xFF) != std::uint32_t(y & 0xFF);
        for (int x = 0; x < w; ++x)
            wrongColumns += (drawTexel(out, sheet, x, 0) >> 8) != (std::uint32_t(x & 0xFF) << 8 | std::uint32_t(x >> 8));
        EXPECT_EQ(wrongRows, 0) << w << " x " << h;
        EXPECT_EQ(wrongColumns, 0) << w << " x " << h;
    }
}
