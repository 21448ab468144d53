#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/App.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {
// A headless application whose 100 x 50 stage is stretched over a 200 x 100 output.
struct HeadlessApp : ::testing::Test {
    App app;
    void SetUp() override {
        AppConfig c;
        c.headless = true;
        c.outputWidth = 200;
        c.outputHeight = 100;
        c.stageWidth = 100;
        c.stageHeight = 50;
        c.clearColor = 0x000000;
        std::string err;
        ASSERT_TRUE(app.init(c, &err)) << err;
    }
    std::string tempPng(const char* name) {
        return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + ".png"))
            .string();
    }
    static std::uint32_t rgb(SDL_Surface* s, int x, int y) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch + x * 4;
        std::uint32_t v = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        SDL_FreeSurface(c);
        return v;
    }
};
} // namespace

TEST_F(HeadlessApp, ScreenshotShowsQuadAndImageWhereTheyBelong) {
    auto quad = Quad::create(20, 10, 0xFF0000);
    quad->setPosition(10, 10);
    app.stage().addChild(quad);
    // A white picture tinted green, 8 x 8 points.
    auto image = Image::create(Texture::solid(8, 8, 0xFFFFFFFF));
    image->setColor(0x00FF00);
    image->setPosition(60, 20);
    app.stage().addChild(image);
    // Half transparent blue over the red quad's right half.
    auto glass = Quad::create(10, 10, 0x0000FF);
    glass->setPosition(20, 10);
    glass->setAlpha(0.5f);
    app.stage().addChild(glass);

    std::string path = tempPng("shot");
    std::string err;
    ASSERT_TRUE(app.screenshot(path, &err)) << err;
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 100);
    // Stage (10..30, 10..20) is output (20..60, 20..40).
    EXPECT_EQ(rgb(s, 25, 30), 0xFF0000u);
    EXPECT_EQ(rgb(s, 19, 30), 0x000000u);
    EXPECT_EQ(rgb(s, 61, 30) & 0xFFFFFF, 0x000000u);
    // The glass mixes half blue into the red.
    std::uint32_t mixed = rgb(s, 50, 30);
    EXPECT_NEAR(int(mixed >> 16), 128, 3);
    EXPECT_NEAR(int(mixed & 0xFF), 128, 3);
    // Image at stage (60..68, 20..28) is output (120..136, 40..56).
    EXPECT_EQ(rgb(s, 128, 48), 0x00FF00u);
    EXPECT_EQ(rgb(s, 118, 48), 0x000000u);
    EXPECT_EQ(rgb(s, 128, 58), 0x000000u);
    SDL_FreeSurface(s);
    std::remove(path.c_str());
}

TEST_F(HeadlessApp, TrimmedFrameAndCropKeepPlacement) {
    // A 4 x 4 red sheet used as an 8 x 8 frame whose pixels sit at (2, 2).
    auto sheet = Texture::solid(4, 4, 0xFF0000FF);
    auto framed = Texture::fromTexture(sheet, {0, 0, 4, 4}, Rectangle{-2, -2, 8, 8});
    auto img = Image::create(framed);
    EXPECT_FLOAT_EQ(img->width(), 8);
    img->setPosition(10, 10);
    app.stage().addChild(img);
    // A cropped bar: 20 wide, showing its left half, scaled to half width as the gauge does.
    auto bar = Image::create(Texture::solid(20, 4, 0xFFFFFFFF));
    bar->setCrop(0.5f, 1);
    bar->setScaleX(0.5f);
    bar->setPosition(40, 30);
    app.stage().addChild(bar);

    std::string path = tempPng("trim");
    ASSERT_TRUE(app.screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    // Stage 12..16 -> output 24..32 is red; stage 10..12 (the empty frame margin) is not.
    EXPECT_EQ(rgb(s, 28, 28), 0xFF0000u);
    EXPECT_EQ(rgb(s, 22, 22), 0x000000u);
    EXPECT_EQ(rgb(s, 34, 28), 0x000000u);
    // The bar covers stage 40..50 -> output 80..100.
    EXPECT_EQ(rgb(s, 90, 62), 0xFFFFFFu);
    EXPECT_EQ(rgb(s, 102, 62), 0x000000u);
    SDL_FreeSurface(s);
    std::remove(path.c_str());
}

TEST_F(HeadlessApp, BatchesByTextureAndFlattenedSpritesReplay) {
    auto sheet = Texture::solid(16, 16, 0xFFFFFFFF);
    auto a = Texture::fromTexture(sheet, {0, 0, 8, 8});
    auto b = Texture::fromTexture(sheet, {8, 8, 8, 8});
    for (int i = 0; i < 500; ++i) {
        auto img = Image::create(i % 2 ? a : b); // same root picture: one batch
        img->setPosition(float(i % 90), float(i % 40));
        app.stage().addChild(img);
    }
    app.render();
    EXPECT_EQ(app.renderer().stats().submissions, 1);
    EXPECT_EQ(app.renderer().stats().triangles, 1000);

    // Alternating roots break batches; a quad without texture is its own batch.
    app.stage().removeChildren();
    auto other = Texture::solid(4, 4, 0xFFFFFFFF);
    app.stage().addChild(Image::create(a));
    app.stage().addChild(Image::create(other));
    app.stage().addChild(Quad::create(5, 5));
    app.stage().addChild(Image::create(a));
    app.render();
    EXPECT_EQ(app.renderer().stats().submissions, 4);

    // A flattened panel draws what it held when flattened.
    app.stage().removeChildren();
    auto panel = Sprite::create();
    auto q = Quad::create(10, 10, 0x00FF00);
    panel->addChild(q);
    panel->setPosition(50, 20);
    app.stage().addChild(panel);
    panel->flatten();
    std::string path = tempPng("flat");
    ASSERT_TRUE(app.screenshot(path));
    q->setColor(0xFF0000); // ignored until unflattened
    panel->setX(60);       // the panel itself still moves
    ASSERT_TRUE(app.screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    EXPECT_EQ(rgb(s, 125, 45), 0x00FF00u);
    EXPECT_EQ(rgb(s, 105, 45), 0x000000u);
    SDL_FreeSurface(s);
    panel->unflatten();
    ASSERT_TRUE(app.screenshot(path));
    s = IMG_Load(path.c_str());
    EXPECT_EQ(rgb(s, 125, 45), 0xFF0000u);
    SDL_FreeSurface(s);
    std::remove(path.c_str());
}

TEST_F(HeadlessApp, TouchesBubbleAndStayWithTheirTarget) {
    auto button = Sprite::create();
    auto face = Quad::create(20, 20);
    button->addChild(face);
    button->setPosition(10, 10);
    app.stage().addChild(button);

    std::vector<std::string> log;
    button->addEventListener(Event::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        const Touch* t = te.getTouch(button.get());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(e.target(), face.get()); // the deepest object hit
        const char* phase = t->phase == TouchPhase::Began ? "began" : t->phase == TouchPhase::Moved ? "moved" : "ended";
        log.push_back(std::string(phase) + "@" + std::to_string(int(t->globalX)) + "," + std::to_string(int(t->globalY)));
    });
    int stageTouches = 0;
    app.stage().addEventListener(Event::TOUCH, [&](Event&) { ++stageTouches; });

    app.injectTouch(TouchPhase::Began, 15, 15);
    app.step();
    app.injectTouch(TouchPhase::Moved, 80, 40); // outside the button: still its touch
    app.injectTouch(TouchPhase::Ended, 80, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"began@15,15", "moved@80,40", "ended@80,40"}));
    EXPECT_EQ(stageTouches, 3); // bubbled up to the stage

    // A touch on empty stage reaches the stage only; a release without a press is ignored.
    log.clear();
    app.injectTouch(TouchPhase::Began, 90, 45);
    app.injectTouch(TouchPhase::Ended, 90, 45);
    app.injectTouch(TouchPhase::Ended, 15, 15);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stageTouches, 5);
}

TEST_F(HeadlessApp, FixedStepClockAndEnterFrame) {
    AppConfig c = app.config();
    double passed = 0;
    int frames = 0;
    auto q = Quad::create(1, 1);
    app.stage().addChild(q);
    q->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        passed += static_cast<EnterFrameEvent&>(e).passedTime();
        ++frames;
    });
    for (int i = 0; i < 48; ++i) app.step();
    EXPECT_EQ(frames, 48);
    EXPECT_NEAR(passed, 48.0 / c.fps, 1e-9);
    EXPECT_NEAR(app.elapsedTime(), 2.0, 1e-9);
    EXPECT_NEAR(app.juggler().elapsedTime(), 2.0, 1e-9);
}

TEST_F(HeadlessApp, BackKeyQuitsUnlessPreventedAndActivationIsBroadcast) {
    bool prevent = true;
    app.stage().addEventListener(Event::KEY_DOWN, [&](Event& e) {
        if (prevent) e.preventDefault();
    });
    app.injectKey(KeyCode::BACK);
    EXPECT_FALSE(app.quitRequested());
    prevent = false;
    app.injectKey(KeyCode::BACKSPACE); // unhandled, but not the quitting key
    EXPECT_FALSE(app.quitRequested());
    app.injectKey(KeyCode::BACK);
    EXPECT_TRUE(app.quitRequested());

    auto q = Quad::create(1, 1);
    app.stage().addChild(q);
    std::vector<std::string> seen;
    q->addEventListener(Event::DEACTIVATE, [&](Event& e) { seen.push_back(std::string(e.type())); });
    q->addEventListener(Event::ACTIVATE, [&](Event& e) { seen.push_back(std::string(e.type())); });
    app.setActive(false);
    app.setActive(false); // no change, no event
    app.setActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}
