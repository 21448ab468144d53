#pragma once

#include <cstdint>

namespace engine {

// The fixed-step clock of a window: real time comes in as it passes (in ticks of any counter),
// gameplay steps go out at exactly `stepsPerSecond`, and what is left over between two steps is
// the fraction the picture is drawn at (alpha: 0 just after a step, towards 1 just before the
// next one).
//
// The arithmetic is in whole ticks times steps per second, so no rounding ever drifts: 60
// presents of 1/60 s at 24 steps a second give exactly 24 steps, 2 or 3 presents apart.
// After a stall (a slow frame, a breakpoint, a dragged window) at most `maxStepsPerAdvance` steps
// run at once and the rest of the time is dropped: the game slows down instead of spiralling into
// ever longer catch-ups.
class FrameClock {
public:
    FrameClock(int stepsPerSecond, std::uint64_t ticksPerSecond, int maxStepsPerAdvance = 4);

    // Adds real time; returns how many steps are due now.
    int advance(std::uint64_t ticks);
    // The fraction of a step gone by since the last step, in [0, 1).
    double alpha() const;
    // Drops the time gathered so far (after a pause in the loop that is no stall: a hidden window).
    void reset() { pending_ = 0; }

    // Steps that were due but dropped after stalls, so far.
    std::uint64_t droppedSteps() const { return dropped_; }
    int stepsPerSecond() const { return stepsPerSecond_; }

private:
    int stepsPerSecond_;
    std::uint64_t ticksPerSecond_;
    int maxSteps_;
    // Time not yet stepped, in ticks x steps per second: one step is ticksPerSecond_ of it.
    std::uint64_t pending_ = 0;
    std::uint64_t dropped_ = 0;
};

} // namespace engine
