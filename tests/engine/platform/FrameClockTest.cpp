// The window's fixed-step clock: steps per present at the usual refresh rates, the bound after a
// stall, and the fraction between steps that pictures are drawn at.
#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FrameClock;

// A counter of 3600 ticks a second divides every refresh period below exactly.
constexpr std::uint64_t kTicks = 3600;

TEST(FrameClock, StepsAtTheGameRateWhateverTheRefresh) {
    struct Caso {
        int hz;
        // Steps run at each of the first presents, and the presents between two steps.
        std::vector<int> pattern;
        int minGap, maxGap;
    };
    const Caso casos[] = {
        {60, {0, 0, 1, 0, 1, 0, 0, 1, 0, 1}, 2, 3},
        {75, {0, 0, 0, 1, 0, 0, 1, 0, 0, 1}, 3, 4},
        {144, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, 6, 6},
        {24, {1, 1, 1, 1}, 1, 1},
        {20, {1, 1, 1, 1, 2, 1, 1, 1, 1, 2}, 1, 1}, // a display slower than the game: some presents run two
    };
    for (const Caso& c : casos) {
        FrameClock clock(24, kTicks);
        std::vector<int> seen;
        int steps = 0, sinceStep = 0, minGap = 1000, maxGap = 0;
        for (int present = 0; present < c.hz * 10; ++present) {
            const int n = clock.advance(kTicks / c.hz);
            if (seen.size() < c.pattern.size()) seen.push_back(n);
            ++sinceStep;
            if (n > 0) {
                if (steps > 0) {
                    minGap = std::min(minGap, sinceStep);
                    maxGap = std::max(maxGap, sinceStep);
                }
                sinceStep = 0;
            }
            steps += n;
            EXPECT_GE(clock.alpha(), 0.0);
            EXPECT_LT(clock.alpha(), 1.0);
        }
        const std::string at = std::to_string(c.hz) + " Hz";
        EXPECT_EQ(steps, 240) << at << ": exactly 24 steps a second over 10 s";
        EXPECT_EQ(seen, c.pattern) << at;
        if (c.hz > 24) {
            EXPECT_EQ(minGap, c.minGap) << at;
            EXPECT_EQ(maxGap, c.maxGap) << at;
        }
        EXPECT_EQ(clock.droppedSteps(), 0u) << at;
    }
}

TEST(FrameClock, AlphaIsTheFractionOfTheStepGoneBy) {
    FrameClock clock(24, kTicks); // one step = 150 ticks
    EXPECT_EQ(clock.advance(75), 0);
    EXPECT_DOUBLE_EQ(clock.alpha(), 0.5);
    EXPECT_EQ(clock.advance(105), 1); // 180 ticks: one step and 30 over
    EXPECT_DOUBLE_EQ(clock.alpha(), 0.2);
    EXPECT_EQ(clock.advance(120), 1); // exactly on the next step
    EXPECT_DOUBLE_EQ(clock.alpha(), 0.0);
}

TEST(FrameClock, AStallRunsABoundedCatchUpAndDropsTheRest) {
    FrameClock clock(24, kTicks, 4);
    EXPECT_EQ(clock.advance(kTicks / 60), 0);
    // A second lost (24 steps due): four now, the other twenty are dropped, the phase is kept.
    EXPECT_EQ(clock.advance(kTicks), 4);
    EXPECT_EQ(clock.droppedSteps(), 20u);
    EXPECT_DOUBLE_EQ(clock.alpha(), 0.4);
    // Back at 60 Hz the steps come as before: no catching up on the dropped time.
    int steps = 0;
    for (int i = 0; i < 60; ++i) steps += clock.advance(kTicks / 60);
    EXPECT_EQ(steps, 24);
    // A stall of minutes counts as a few seconds and still runs at most four steps.
    EXPECT_EQ(clock.advance(kTicks * 600), 4);
    // Dropping the gathered time starts the next step afresh.
    clock.advance(100);
    clock.reset();
    EXPECT_DOUBLE_EQ(clock.alpha(), 0.0);
}

} // namespace
