/*
 * Drives a MovieClip by hand through advanceTime and checks the frame shown, the time within the
 * round and how often COMPLETE fired. Clip builds a clip of equal solid textures and counts
 * completions through a listener, so a test only states durations, steps and expected results.
 */
#include "../SoftwareTarget.h"

#include "engine/display/MovieClip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Clip {
    SoftwareTarget target{4, 4};
    std::vector<std::shared_ptr<Texture>> textures;
    std::shared_ptr<MovieClip> clip;
    int completes = 0;
    explicit Clip(int frames, float fps) {
        for (int i = 0; i < frames; ++i) textures.push_back(Texture::solid(2, 2, 0xFFFFFFFF));
        clip = MovieClip::create(textures, fps);
        // The listener captures this, so a Clip has to stay at the address where it was built.
        clip->addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
    }
};
} // namespace

TEST(MovieClip, FrameTimingWithPerFrameDurations) {
    Clip c(3, 10); // 0.1 s a frame
    // Replaces one of the three 0.1 s frames: 0.1 + 0.3 + 0.1 = 0.5 s.
    c.clip->setFrameDuration(1, 0.3);
    c.clip->setLoop(false);
    EXPECT_NEAR(c.clip->totalTime(), 0.5, 1e-9);

    struct Step { double dt; int frame; int completes; };
    const Step steps[] = {
        {0.05, 0, 0}, {0.05, 1, 0}, // frame 1 starts at 0.1
        {0.25, 1, 0},               // 0.35: still inside the long frame (0.1 .. 0.4)
        {0.05, 2, 0},               // 0.4
        {0.2, 2, 1},                // past the end: stays on the last frame, completes once
        {1.0, 2, 1},
    };
    // The steps build on each other: every row starts from the time the previous one left.
    for (const auto& s : steps) {
        c.clip->advanceTime(s.dt);
        EXPECT_EQ(c.clip->currentFrame(), s.frame) << "after " << c.clip->currentTime();
        EXPECT_EQ(c.completes, s.completes);
    }
    EXPECT_TRUE(c.clip->isComplete());
    EXPECT_EQ(c.clip->texture(), c.textures[2]);
}

TEST(MovieClip, LoopsCarryTheRemainderAndCompleteEachRound) {
    Clip c(4, 4); // 0.25 s a frame, 1 s a round
    c.clip->advanceTime(2.6); // two whole rounds and 0.6 s: frame 2
    EXPECT_EQ(c.completes, 2);
    EXPECT_EQ(c.clip->currentFrame(), 2);
    EXPECT_NEAR(c.clip->currentTime(), 0.6, 1e-9);
    c.clip->pause();
    c.clip->advanceTime(1);
    EXPECT_EQ(c.clip->currentFrame(), 2);
    // Unlike pause, which held frame 2, stop also rewinds to the first frame.
    c.clip->stop();
    EXPECT_EQ(c.clip->currentFrame(), 0);
    EXPECT_FALSE(c.clip->isPlaying());
}

TEST(MovieClip, AddedFramesAndFpsChange) {
    Clip c(2, 10);
    c.clip->addFrame(Texture::solid(2, 2, 0xFF0000FF), 0.5);
    c.clip->addFrameAt(0, Texture::solid(2, 2, 0x00FF00FF));
    EXPECT_EQ(c.clip->numFrames(), 4);
    EXPECT_NEAR(c.clip->totalTime(), 0.8, 1e-9);
    c.clip->setFps(20); // every duration halves, the set one too
    EXPECT_NEAR(c.clip->totalTime(), 0.4, 1e-9);
    c.clip->setCurrentFrame(3);
    // Three frames of 0.05 s come before frame 3.
    EXPECT_NEAR(c.clip->currentTime(), 0.15, 1e-9);
    // The current frame is also the last, so removing it moves the clip back to index 2.
    c.clip->removeFrameAt(3);
    EXPECT_EQ(c.clip->currentFrame(), 2);
}

TEST(MovieClip, CompleteListenerMayStopTheClip) {
    Clip c(2, 10);
    c.clip->addEventListener(Event::COMPLETE, [&](Event&) { c.clip->pause(); });
    // The first wrap at 0.2 s fires COMPLETE; the pause made there discards the other 0.3 s.
    c.clip->advanceTime(0.5); // would be 2.5 rounds
    EXPECT_EQ(c.completes, 1);
    EXPECT_EQ(c.clip->currentFrame(), 0);
}
