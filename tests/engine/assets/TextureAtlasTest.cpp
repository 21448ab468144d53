/*
 * Checks that a sprite sheet's XML description becomes named texture regions, and that a queue of
 * asset files loads, reports progress and fails as expected. The parser tests hand a solid texture
 * and a string straight to TextureAtlas::parse. The asset tests go through real files: the fixture
 * writes pictures and descriptions to a temporary folder, the test enqueues their paths, and
 * loading then runs either when the main-thread queue is drained or at once through
 * loadQueueNow(). Results are looked up by file name without extension or by region name.
 */
#include "../SoftwareTarget.h"

#include "engine/assets/AssetManager.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/platform/MainThreadQueue.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The entries are out of name order on purpose of the sorting check, and "walker" shares the
// prefix "walk" without being a numbered frame. The last region ends exactly on the sheet's edges
// (0 + 32 = 32, 10 + 6 = 16), so touching the border must be accepted.
const char* kAtlas = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="walk0002" x="10" y="0" width="10" height="10"/>
  <SubTexture name="walk0001" x="0" y="0" width="10" height="10" frameX="-3" frameY="-4" frameWidth="16" frameHeight="18"/>
  <SubTexture name="walker" x="20" y="0" width="4" height="4"/>
  <SubTexture name="montañas" x="0" y="10" width="32" height="6"/>
</TextureAtlas>)";
} // namespace

TEST(TextureAtlas, ParsesRegionsFramesAndPrefixOrderAtAnyScale) {
    SoftwareTarget target(8, 8);
    // The same description read for a half-size sheet: sizes in points stay those of the full sheet.
    for (float scale : {1.0f, 0.5f}) {
        // At scale 0.5 the sheet has 16 x 8 pixels but still measures 32 x 16 points.
        auto sheet = Texture::solid(int(32 * scale), int(16 * scale), 0xFFFFFFFF, scale);
        std::string xml = kAtlas;
        if (scale != 1.0f) {
            // Coordinates of the half sheet are half the pixels.
            xml = R"(<TextureAtlas imagePath="sheet-ld.png">
              <SubTexture name="walk0001" x="0" y="0" width="5" height="5" frameX="-1.5" frameY="-2" frameWidth="8" frameHeight="9"/>
              <SubTexture name="walk0002" x="5" y="0" width="5" height="5"/>
              <SubTexture name="walker" x="10" y="0" width="2" height="2"/>
              <SubTexture name="montañas" x="0" y="5" width="16" height="3"/></TextureAtlas>)";
        }
        std::string err;
        auto atlas = TextureAtlas::parse(sheet, xml, &err);
        ASSERT_TRUE(atlas) << err;
        EXPECT_EQ(atlas->size(), 4u);
        auto w1 = atlas->getTexture("walk0001");
        ASSERT_TRUE(w1);
        // Sizes are pixels divided by the scale: the half sheet's frameWidth 8 / 0.5 gives 16, its
        // width 5 / 0.5 gives 10 and its frameX -1.5 / 0.5 gives -3, the same values as at full
        // scale.
        EXPECT_FLOAT_EQ(w1->width(), 16); // the untrimmed frame
        EXPECT_FLOAT_EQ(w1->height(), 18);
        EXPECT_FLOAT_EQ(w1->nativeWidth(), 10);
        EXPECT_FLOAT_EQ(w1->frame()->x, -3);
        EXPECT_FLOAT_EQ(atlas->getTexture("montañas")->width(), 32);
        // "walk" finds both frames in name order and the longer name after them.
        EXPECT_EQ(atlas->getNames("walk"), (std::vector<std::string>{"walk0001", "walk0002", "walker"}));
        // The longer prefix drops "walker", whose fifth letter is not a zero.
        EXPECT_EQ(atlas->getNames("walk0"), (std::vector<std::string>{"walk0001", "walk0002"}));
        EXPECT_EQ(atlas->getTexture("nothing"), nullptr);
    }
}

TEST(TextureAtlas, BrokenDescriptionsFailCleanly) {
    SoftwareTarget target(8, 8);
    auto sheet = Texture::solid(32, 16, 0xFFFFFFFF);
    // Every entry must give both a null atlas and a message. In the "outside" case the region
    // would end at 30 + 4 = 34 on a sheet 32 wide; the last one starts left of the sheet.
    const char* cases[] = {
        "",
        "<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"4\"",    // truncated
        "<Atlas/>",                                                           // wrong root
        "<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>", // no name
        "<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"4\"/></TextureAtlas>",     // no height
        "<TextureAtlas><SubTexture name=\"a\" x=\"30\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>", // outside
        "<TextureAtlas><SubTexture name=\"a\" x=\"-1\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>",
    };
    for (const char* xml : cases) {
        std::string err;
        EXPECT_EQ(TextureAtlas::parse(sheet, xml, &err), nullptr) << xml;
        EXPECT_FALSE(err.empty()) << xml;
    }
    // The description is valid here, so the null sheet alone causes the failure. The error
    // argument may be left out.
    EXPECT_EQ(TextureAtlas::parse(nullptr, kAtlas), nullptr);
}

namespace {
// GoogleTest builds a new fixture object for each test, so the folder is written afresh before the
// body and deleted after it.
struct AssetFolder : ::testing::Test {
    SoftwareTarget target{8, 8};
    fs::path dir;
    void SetUp() override {
        // The process id keeps test processes running at the same time from sharing, and deleting,
        // one folder.
        dir = fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writePng("sheet.png", 32, 16);
        writePng("sheet-ld.png", 16, 8);
        writePng("logo.png", 4, 4);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(dir / "sheet.xml") << kAtlas;
        std::ofstream(dir / "broken.xml") << "<TextureAtlas><SubTexture";
        // A valid picture beside the truncated broken.xml, so that a missing "broken" atlas can be
        // put down to its description.
        writePng("broken.png", 4, 4);
        std::ofstream(dir / "garbage.png") << "not a picture";
    }
    void TearDown() override { fs::remove_all(dir); }
    void writePng(const char* name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, (dir / name).string().c_str());
        SDL_FreeSurface(s);
    }
    std::string p(const char* n) { return (dir / n).string(); }
};
} // namespace

TEST_F(AssetFolder, QueueLoadsOnTheMainLoopAndReportsProgressPerPicture) {
    AssetManager am(1);
    std::vector<std::string> errors;
    am.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    am.enqueue(p("sheet.png"));
    am.enqueue(p("sheet.xml"));
    am.enqueue(p("logo.png"));
    am.enqueue(p("missing.png"));
    std::vector<double> progress;
    am.loadQueue([&](double r) { progress.push_back(r); });
    EXPECT_TRUE(progress.empty()); // nothing happens until the main loop runs
    MainThreadQueue::instance().drain();
    // Three of the four queued files are pictures, so each adds a third; the description adds no
    // step. The missing picture still counts as a step, otherwise progress would stop short of
    // 1.0.
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.png"), std::string::npos);

    EXPECT_TRUE(am.getTexture("walk0002"));
    EXPECT_TRUE(am.getTexture("logo"));
    EXPECT_TRUE(am.getTextureAtlas("sheet"));
    EXPECT_EQ(am.getTextures("walk0").size(), 2u);

    // Holding this pointer keeps the texture object alive across the removals below, so its state
    // can still be inspected.
    auto kept = am.getTexture("walk0001");
    am.removeTextureAtlas("sheet");
    am.removeTexture("sheet");
    EXPECT_FALSE(am.getTexture("walk0001"));
    EXPECT_EQ(kept->sdl(), nullptr); // its graphics memory is gone: it draws nothing
}

TEST_F(AssetFolder, EmptyQueueCompletesAndBrokenFilesYieldNothing) {
    AssetManager am(0.5f);
    std::vector<double> progress;
    am.loadQueue([&](double r) { progress.push_back(r); });
    MainThreadQueue::instance().drain();
    // With nothing queued there is no fraction to report, yet the callback still hears 1.0 once,
    // so a caller waiting for the end is not left hanging.
    EXPECT_EQ(progress, (std::vector<double>{1.0}));

    std::vector<std::string> errors;
    am.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    am.enqueue(p("broken.png"));
    am.enqueue(p("broken.xml"));
    am.enqueue(p("garbage.png"));
    // Loads before returning, which is why no drain() precedes the checks.
    am.loadQueueNow();
    // The two errors belong to broken.xml and garbage.png, since broken.png is a readable picture.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(am.getTextureAtlas("broken"));
    EXPECT_FALSE(am.getTexture("garbage"));
    // Folders and the extension are dropped, but the "-ld" suffix stays part of the name.
    EXPECT_EQ(AssetManager::baseName("media/clasico/clasico-ld.png"), "clasico-ld");
}
