// Drawing cost of the display list: 2000 images of one atlas, software-rendered at 1280 x 720
// (the headless renderer), and the traversal + batching alone without rasterising.
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/platform/App.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// A fixed scene without random numbers, so both benchmarks below draw the same thing. It is built
// before the timed loops.
struct Scene {
    App app;
    explicit Scene(int images) {
        AppConfig c;
        c.headless = true;
        c.outputWidth = 1280;
        c.outputHeight = 720;
        c.stageWidth = 1280;
        c.stageHeight = 720;
        app.init(c);
        auto sheet = Texture::solid(256, 256, 0xFFFFFFFF);
        std::vector<std::shared_ptr<Texture>> regions;
        // Sixteen regions of 48 x 48 in a 4 x 4 grid of 64-pixel cells: region 5 starts at (64,
        // 64). They share one sheet, so changing region does not change texture.
        for (int i = 0; i < 16; ++i)
            regions.push_back(Texture::fromTexture(sheet, {float(i % 4) * 64, float(i / 4) * 64, 48, 48}));
        for (int i = 0; i < images; ++i) {
            auto img = Image::create(regions[i % 16]);
            // The steps 37 and 53 scatter the images while the remainders keep their positions on
            // the stage: image 100 lands at (1220, 540).
            img->setPosition(float((i * 37) % 1240), float((i * 53) % 680));
            img->setRotation(float(i % 7) * 0.1f);
            // Five grey tints in turn, from 0xFFFFFF down to 0xBBBBBB.
            img->setColor(0xFFFFFF - (i % 5) * 0x111111);
            app.stage().addChild(img);
        }
    }
};
} // namespace

static void BM_SoftwareFrame2000Images(benchmark::State& state) {
    Scene scene(2000);
    for (auto _ : state) scene.app.render();
    state.counters["submissions"] = scene.app.renderer().stats().submissions;
    state.counters["triangles"] = scene.app.renderer().stats().triangles;
}
BENCHMARK(BM_SoftwareFrame2000Images)->Unit(benchmark::kMillisecond);

static void BM_BatchOnly2000Images(benchmark::State& state) {
    Scene scene(2000);
    Renderer batcher(nullptr); // collects and counts, draws nothing
    for (auto _ : state) {
        // This renderer is not the application's, so the benchmark opens and closes its frames
        // itself around the traversal.
        batcher.beginFrame(0, Matrix::identity());
        scene.app.stage().render(batcher, Matrix::identity(), 1);
        batcher.endFrame();
    }
    state.counters["submissions"] = batcher.stats().submissions;
}
BENCHMARK(BM_BatchOnly2000Images)->Unit(benchmark::kMicrosecond);
