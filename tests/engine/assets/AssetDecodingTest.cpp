// How a queue waits for its pictures: within one turn, over turns while the loop goes on, or not at
// all until the first draw. Whatever the setting, the textures are the same and the progress
// callback runs on the main thread in queue order, ending at 1.
#include "../SoftwareTarget.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/PicturePrefetch.h"
#include "engine/display/Image.h"
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <thread>
#include <vector>

using engine::AssetManager;

namespace {

namespace fs = std::filesystem;

// Three pictures of one colour each, written as PNG.
struct Pictures {
    // The process id keeps test runs that go on side by side in separate folders, so the
    // destructor of one does not delete the pictures of another.
    fs::path dir = fs::temp_directory_path() / ("volt-decoding-" + std::to_string(::getpid()));
    std::vector<std::string> paths;
    Pictures() {
        fs::create_directories(dir);
        // Each colour reads 0xRRGGBBAA and is taken apart by the shifts below: 0x00FF00FF gives
        // red 0, green 255, blue 0, alpha 255. The pixel checks in the tests compare against the
        // same layout.
        const std::uint32_t colours[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF};
        for (int i = 0; i < 3; ++i) {
            // The widths are 64, 128 and 256, so the width alone tells which picture a texture
            // came from; p1 is the one 128 wide.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64 << i, 32, 32, SDL_PIXELFORMAT_RGBA32);
            std::uint32_t c = colours[i];
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            paths.push_back((dir / ("p" + std::to_string(i) + ".png")).string());
            IMG_SavePNG(s, paths.back().c_str());
            SDL_FreeSurface(s);
        }
    }
    ~Pictures() { fs::remove_all(dir); }
};

// What one load showed: the progress values in the order they came, how many times the queue was
// drained, and whether a progress call ran on another thread.
struct Carga {
    std::vector<double> ratios;
    int turns = 0;
    bool offMainThread = false;
};

// Queues all the pictures and then stands in for the main loop until the manager has finished. The
// progress callback writes into r by reference, so draining happens here, while r is alive.
Carga load(AssetManager& a, const Pictures& p) {
    for (auto& path : p.paths) a.enqueue(path);
    Carga r;
    const auto main = std::this_thread::get_id();
    a.loadQueue([&](double ratio) {
        r.ratios.push_back(ratio);
        if (std::this_thread::get_id() != main) r.offMainThread = true;
    });
    // The cap turns a load that never finishes into a failed expectation instead of a hang: 10000
    // turns of 200 microseconds are at least 2 seconds of waiting.
    while (a.isLoading() && r.turns < 10000) {
        ++r.turns;
        engine::MainThreadQueue::instance().drain();
        // Sleeps only while something is still pending, which gives decoding time to advance
        // between turns.
        if (a.isLoading()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return r;
}

} // namespace

TEST(AssetDecoding, EverySettingGivesTheSamePicturesAndProgress) {
    SoftwareTarget target(128, 32);
    Pictures p;
    for (auto mode : {AssetManager::Decoding::WithinTurn, AssetManager::Decoding::OverTurns,
                      AssetManager::Decoding::OnFirstDraw}) {
        SCOPED_TRACE(int(mode));
        // A new manager for each setting, so no texture is left over from the one before.
        AssetManager a;
        a.setDecoding(mode);
        Carga r = load(a, p);
        // Compared exactly, which also fixes the number of calls: one for each of the three
        // pictures, with no extra call at 0 or at the end.
        EXPECT_EQ(r.ratios, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
        EXPECT_FALSE(r.offMainThread);
        // OverTurns is left out because its number of turns depends on how fast the pictures
        // decode. The other two must be done after a single drain.
        if (mode != AssetManager::Decoding::OverTurns) {
            EXPECT_EQ(r.turns, 1);
        }
        auto t = a.getTexture("p1");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 128);
        EXPECT_EQ(t->root()->decoded(), mode != AssetManager::Decoding::OnFirstDraw);
        // Drawn, it shows its colour (decoded now when it had waited for its first draw).
        auto img = engine::Image::create(t);
        target.renderer->beginFrame(0, engine::Matrix::identity());
        img->render(*target.renderer, engine::Matrix::identity(), 1);
        target.renderer->endFrame();
        EXPECT_TRUE(t->root()->decoded());
        // x = 100 lies inside p1 but beyond the 64 pixels of p0, so a mix-up of pictures would
        // show here as well as in the colour.
        EXPECT_EQ(target.pixel(100, 10), 0x00FF00FFu);
    }
}

TEST(AssetDecoding, ABrokenPictureIsReportedOrDrawsNothing) {
    SoftwareTarget target(16, 16);
    Pictures p;
    // Not a PNG at all: every setting reports it while loading.
    std::ofstream(p.dir / "nada.png") << "not a picture";
    // A PNG whose pixels are cut off: found when decoding, so a deferred one draws nothing instead.
    {
        std::ifstream in(p.paths[0], std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first 60 bytes still hold the PNG signature (8 bytes) and the header chunk (25
        // bytes), so the picture's size can be read although its pixels are incomplete.
        std::ofstream((p.dir / "corta.png").string(), std::ios::binary) << bytes.substr(0, 60);
    }
    for (auto mode : {AssetManager::Decoding::OverTurns, AssetManager::Decoding::OnFirstDraw}) {
        SCOPED_TRACE(int(mode));
        AssetManager a;
        a.setDecoding(mode);
        std::vector<std::string> errors;
        a.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
        a.enqueue((p.dir / "nada.png").string());
        a.enqueue((p.dir / "corta.png").string());
        // Loading works without a progress callback.
        a.loadQueue(nullptr);
        for (int i = 0; i < 10000 && a.isLoading(); ++i) {
            engine::MainThreadQueue::instance().drain();
            if (a.isLoading()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(a.isLoading());
        EXPECT_FALSE(a.getTexture("nada"));
        if (mode == AssetManager::Decoding::OnFirstDraw) {
            // Only nada.png is reported: nothing has tried the pixels of corta.png yet.
            EXPECT_EQ(errors.size(), 1u);
            auto t = a.getTexture("corta");
            ASSERT_TRUE(t);
            // The texture object exists because the header was readable, yet there is no SDL
            // texture behind it, and the caller gets null rather than a crash.
            EXPECT_EQ(t->sdl(), nullptr);
        } else {
            EXPECT_EQ(errors.size(), 2u);
            EXPECT_FALSE(a.getTexture("corta"));
        }
    }
}

TEST(AssetDecoding, APrefetchedPictureIsTakenOverAndABrokenOneReported) {
    SoftwareTarget target(128, 32);
    Pictures p;
    std::ofstream(p.dir / "nada.png") << "not a picture";
    // The prefetch begins before there is any manager. The queue below asks for the same path
    // strings, and that is how it finds the work already started.
    engine::PicturePrefetch::start(p.paths[1]);
    engine::PicturePrefetch::start((p.dir / "nada.png").string());
    engine::PicturePrefetch::start(p.paths[1]); // a second start of the same path changes nothing
    AssetManager a;
    a.setDecoding(AssetManager::Decoding::OverTurns);
    std::vector<std::string> errors;
    a.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    a.enqueue(p.paths[1]);
    a.enqueue((p.dir / "nada.png").string());
    Carga r;
    a.loadQueue([&](double ratio) { r.ratios.push_back(ratio); });
    // Drained exactly once, without the loop of load(): a picture that needed another turn would
    // be missing from the ratios.
    engine::MainThreadQueue::instance().drain();
    // The broken picture counts as a step too, otherwise progress would stop at 0.5.
    EXPECT_EQ(r.ratios, (std::vector<double>{0.5, 1.0})) << "both ready in the first turn";
    EXPECT_TRUE(engine::PicturePrefetch::empty()) << "taken over";
    ASSERT_TRUE(a.getTexture("p1"));
    EXPECT_EQ(a.getTexture("p1")->width(), 128);
    EXPECT_TRUE(a.getTexture("p1")->root()->decoded());
    // The failure happened in work started before an error handler was set, and still reaches the
    // manager's handler, once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nada.png"), std::string::npos) << errors[0];

    // What nobody took is dropped.
    engine::PicturePrefetch::start(p.paths[2]);
    EXPECT_FALSE(engine::PicturePrefetch::empty());
    engine::PicturePrefetch::clear();
    EXPECT_TRUE(engine::PicturePrefetch::empty());
}

// Losing the textures is simulated with restoreAll(), which only marks file pictures as not
// decoded; the next draw reads them again. The files must therefore still exist at that point,
// which p ensures by living to the end of the test.
TEST(AssetDecoding, PicturesFromFilesComeBackAfterTheRendererLosesItsTextures) {
    SoftwareTarget target(128, 32);
    Pictures p;
    AssetManager a;
    a.setDecoding(AssetManager::Decoding::OverTurns);
    load(a, p);
    auto fromFile = a.getTexture("p1");
    auto inMemory = engine::Texture::solid(4, 4, 0xFF00FFFF);
    ASSERT_TRUE(fromFile && inMemory);
    EXPECT_TRUE(fromFile->root()->decoded());
    EXPECT_TRUE(fromFile->root()->reloadable()) << "the way back to the file is kept, not the pixels";
    EXPECT_FALSE(inMemory->root()->reloadable());

    // At least one rather than an exact number, since the call is not tied to this manager and
    // covers its other pictures as well.
    EXPECT_GE(engine::TextureRoot::restoreAll(), 1) << "the picture made in memory cannot come back";
    EXPECT_FALSE(fromFile->root()->decoded());
    EXPECT_TRUE(inMemory->root()->decoded()) << "kept as the renderer left it";
    auto img = engine::Image::create(fromFile);
    target.renderer->beginFrame(0, engine::Matrix::identity());
    img->render(*target.renderer, engine::Matrix::identity(), 1);
    target.renderer->endFrame();
    EXPECT_TRUE(fromFile->root()->decoded());
    EXPECT_EQ(target.pixel(100, 10), 0x00FF00FFu);
}
