/*
 * Tests four separate pieces: the logical screen size, the runner's arguments, its command script
 * and the random generator. Both parsers return something that tests false on failure and put the
 * reason in the err string they are given.
 */
#include "VoltMain.h"
#include "runner/RunOptions.h"
#include "runner/Script.h"
#include "util/Random.h"

#include <gtest/gtest.h>

using namespace volt;

TEST(VoltMain, LogicalSizeForDeviceScreens) {
    struct Row { int w, h, lw, lh; float scale; const char* hd; };
    // Rows come in pairs around the limits: heights 599 and 600 switch the art scale, 850 and 851
    // the size factor. Fractions are dropped, so 2133 x 0.6 = 1279.8 gives 1279.
    const Row rows[] = {
        {568, 320, 1136, 640, 0.5f, "-ld"},  {853, 480, 1108, 624, 0.5f, "-ld"},
        {960, 540, 1056, 594, 0.5f, "-ld"},  {1064, 599, 1064, 599, 0.5f, "-ld"},
        {1066, 600, 1066, 600, 1, ""},       {1511, 850, 1511, 850, 1, ""},
        {1512, 851, 1360, 765, 1, ""},       {1920, 1080, 1344, 756, 1, ""},
        {2133, 1200, 1279, 720, 1, ""},      {2560, 1440, 1280, 720, 1, ""},
        {3555, 2000, 1422, 800, 1, ""},
    };
    for (const Row& r : rows) {
        auto m = VoltMain::medir(r.w, r.h);
        EXPECT_EQ(m.width, r.lw) << r.w << "x" << r.h;
        EXPECT_EQ(m.height, r.lh) << r.w << "x" << r.h;
        EXPECT_FLOAT_EQ(m.scaleFactor, r.scale) << r.w << "x" << r.h;
        EXPECT_EQ(m.hd, r.hd) << r.w << "x" << r.h;
    }
}

TEST(RunOptions, ParsesTheRunnerContractAndRejectsBadArguments) {
    std::string err;
    auto o = RunOptions::parse({"--headless", "--size", "1920x1080", "--fps", "30", "--seed", "7", "--lang", "en",
                                "--start", "terror", "--empty-field", "--max-frames", "500", "--events", "-"},
                               err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_EQ(o->start, "terror");
    EXPECT_TRUE(o->emptyField);
    EXPECT_EQ(o->maxFrames, 500);

    // Malformed or zero sizes, out of range numbers, unknown words, a missing value and an unknown
    // option are each refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "1920"}, {"--size", "0x10"}, {"--fps", "0"}, {"--fps", "abc"}, {"--seed", "-1"},
        {"--lang", "fr"},   {"--start", "luna"}, {"--max-frames"}, {"--bogus"},
    };
    for (const auto& args : bad) {
        // Cleared so that the message must come from this call.
        err.clear();
        EXPECT_FALSE(RunOptions::parse(args, err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}

TEST(Script, ParsesCommandsAndNamesTheBadLine) {
    std::string err;
    auto s = Script::parse("# a comment\nframes 10\nwait screen 2   # trailing comment\ndown\nmove 5 6\nup 7 8\n"
                           "tap 1.5 2\nback\nkey 8\nscreenshot /tmp/x.png\nquit\n",
                           err);
    ASSERT_TRUE(s) << err;
    // Eleven lines give ten commands, since the comment line yields none.
    ASSERT_EQ(s->size(), 10u);
    EXPECT_EQ((*s)[0].count, 10);
    EXPECT_EQ((*s)[1].text, "screen");
    // count serves several commands: frames to run, which appearance to wait for, or a key number.
    EXPECT_EQ((*s)[1].count, 2);
    // The point is optional for down, but half a point, as in "down 1" below, is an error.
    EXPECT_FALSE((*s)[2].hasPoint);
    EXPECT_TRUE((*s)[4].hasPoint);
    EXPECT_FLOAT_EQ((*s)[5].x, 1.5f);
    EXPECT_EQ((*s)[7].count, 8);

    const char* bad[] = {"frames\n", "frames -1\n", "wait\n", "wait x 0\n", "move 1\n", "tap a b\n",
                         "down 1\n", "jump\n", "screenshot\n", "quit now\n"};
    for (const char* text : bad) {
        err.clear();
        // A valid first line puts the bad one second, which proves that lines are counted.
        std::string script = std::string("frames 1\n") + text;
        EXPECT_FALSE(Script::parse(script, err)) << text;
        EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    }
}

TEST(Random, SeedsGiveRepeatableAndUnrelatedSequences) {
    auto draws = [](std::uint64_t seed) {
        // Seeding restarts the one shared generator, so each sequence is drawn in full before the
        // next seed.
        volt::Random::seed(seed);
        std::vector<double> v;
        for (int i = 0; i < 8; ++i) v.push_back(volt::Random::random());
        return v;
    };
    EXPECT_EQ(draws(1), draws(1));
    // Neighbouring seeds must not be the same sequence shifted by a draw.
    auto a = draws(1), b = draws(2);
    // If the seed were simply a counter stepped by each draw, a[1] would equal b[0].
    for (std::size_t i = 0; i + 1 < a.size(); ++i) EXPECT_NE(a[i + 1], b[i]);
    for (double x : draws(12345)) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}
