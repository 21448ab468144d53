// Pictures the software renderer draws from caches (tiled images, upright gradients, scaled
// pictures, fills hidden or continued by what follows) look as the same scene drawn piece by piece,
// also after the scene changes under the caches.
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A w x h picture of smooth ramps (so that sampling it nearest or linearly looks alike); `alpha`
// for every pixel.
std::shared_ptr<Texture> pattern(int w, int h, std::uint8_t alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* q = p + y * s->pitch + x * 4;
            q[0] = std::uint8_t(x * 255 / w);
            q[1] = std::uint8_t(y * 255 / h);
            q[2] = std::uint8_t(128 + (x + y) % 16);
            q[3] = alpha;
        }
    auto t = Texture::fromSurface(s, 1);
    if (t && alpha == 255) t->root()->setOpaque(true);
    SDL_FreeSurface(s);
    return t;
}

struct Scene {
    App app;
    std::shared_ptr<Quad> fondo, velo, franja, degradado;
    ImagePtr estrellas, cartel;

    explicit Scene(int outputWidth, int outputHeight) {
        AppConfig c;
        c.headless = true;
        c.outputWidth = outputWidth;
        c.outputHeight = outputHeight;
        c.stageWidth = 400;
        c.stageHeight = 200;
        std::string err;
        EXPECT_TRUE(app.init(c, &err)) << err;
        // Back to front: a backdrop colour, a tiled picture over it, a sky of a fading band, a solid
        // band and a gradient that continues it, and a large translucent picture.
        fondo = Quad::create(400, 200, 0x203040);
        estrellas = Image::create(pattern(32, 32, 255));
        estrellas->setTiled(true);
        estrellas->setSize(400, 220);
        estrellas->setY(-14.3f);
        velo = Quad::create(400, 60, 0x3366CC);
        velo->setVertexAlpha(0, 0);
        velo->setVertexAlpha(1, 0);
        velo->setY(20.4f);
        franja = Quad::create(400, 60, 0x3366CC);
        franja->setY(80.4f);
        degradado = Quad::create(400, 60, 0x3366CC);
        degradado->setVertexColor(2, 0xE0C090);
        degradado->setVertexColor(3, 0xE0C090);
        degradado->setY(140.4f);
        cartel = Image::create(pattern(256, 128, 200));
        cartel->setSize(300, 150);
        cartel->setPosition(40.6f, 30.2f);
        for (DisplayObjectPtr o : {DisplayObjectPtr(fondo), DisplayObjectPtr(estrellas), DisplayObjectPtr(velo),
                                   DisplayObjectPtr(franja), DisplayObjectPtr(degradado), DisplayObjectPtr(cartel)})
            app.stage().addChild(o);
    }

    std::vector<std::uint8_t> pixels() {
        app.render();
        std::vector<std::uint8_t> out(std::size_t(app.outputWidth()) * app.outputHeight() * 4);
        SDL_RenderReadPixels(app.renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), app.outputWidth() * 4);
        return out;
    }

    // Mean difference per channel between the pieces drawn one by one and the cached drawing (after
    // a few frames, once every cache is made), and the triangles of each.
    struct Comparison {
        double mean = 0;
        double far = 0; // share of pixels with a channel more than 32 apart
        int trianglesPlain = 0, trianglesCached = 0;
    };
    Comparison compare() {
        Comparison r;
        app.renderer().setFastPaths(false);
        const auto plain = pixels();
        r.trianglesPlain = app.renderer().stats().triangles;
        app.renderer().setFastPaths(true);
        pixels();
        pixels();
        const auto cached = pixels();
        r.trianglesCached = app.renderer().stats().triangles;
        double sum = 0;
        std::size_t far = 0;
        for (std::size_t i = 0; i < plain.size(); i += 4) {
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(int(plain[i + c]) - int(cached[i + c]));
                sum += d;
                most = std::max(most, d);
            }
            if (most > 32) ++far;
        }
        r.mean = sum / double(plain.size() / 4 * 3);
        r.far = double(far) / double(plain.size() / 4);
        return r;
    }
};

} // namespace

TEST(PictureCache, CachedDrawingLooksAsThePiecesAtEveryScaleAndAfterChanges) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    struct Change {
        const char* what;
        std::function<void(Scene&)> apply;
    };
    const std::vector<Change> changes = {
        {"as built", [](Scene&) {}},
        {"the layers moved", [](Scene& s) {
             s.estrellas->setY(-5.6f);
             for (auto& q : {s.velo, s.franja, s.degradado}) q->setY(q->y() + 3.7f);
         }},
        {"another sky", [](Scene& s) {
             for (auto& q : {s.velo, s.franja, s.degradado}) q->setColor(0x804020);
             s.degradado->setVertexColor(2, 0x102030);
             s.degradado->setVertexColor(3, 0x102030);
             s.velo->setVertexAlpha(0, 0);
             s.velo->setVertexAlpha(1, 0);
         }},
        {"the sky fading", [](Scene& s) {
             for (auto& q : {s.velo, s.franja, s.degradado}) q->setAlpha(0.4f);
         }},
        {"another tile and size", [](Scene& s) {
             s.estrellas->setTexture(pattern(32, 32, 180));
             s.estrellas->setSize(300, 180);
             s.cartel->setSize(280, 140);
             s.cartel->setColor(0x80FF80);
         }},
    };
    for (const auto& [w, h] : {std::pair{400, 200}, std::pair{600, 300}, std::pair{694, 346}}) {
        Scene scene(w, h);
        for (const auto& c : changes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", " + c.what);
            c.apply(scene);
            const auto r = scene.compare();
            EXPECT_LT(r.mean, 4.0);
            EXPECT_LT(r.far, 0.05);
            // The tiles come from one picture.
            EXPECT_LT(r.trianglesCached, r.trianglesPlain);
        }
    }
}
