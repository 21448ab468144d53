#pragma once

#include <cstdint>

namespace engine {

class DisplayObjectContainer;

// Drawing between gameplay steps. A window presents more often than the game steps; each display
// object keeps its state from before the step that last changed it, and a present between two
// steps draws it part of the way from that state to the current one (position, scale, rotation
// the short way round, skew, alpha).
//
// Capture is free for objects that do not move: an object copies its state the first time a
// setter changes it in a step, nothing walks the tree. Objects that jump are drawn at their new
// state until the next step: added or re-parented, shown again, given another texture or pivot,
// moved farther than kJumpDistance in one step, or marked with DisplayObject::jumped(); cut()
// does the same for everything (a new launch, a new screen).
//
// Off unless the application turns it on: without beginStep() every object counts as unchanged,
// and with the blend at 1 (headless runs, screenshots, tests) what is drawn is the stepped state.
class Interpolation {
public:
    // Starts a gameplay step: what changes from now on keeps its state from before.
    static void beginStep() { ++step_; }
    static std::uint32_t step() { return step_; }

    // How far from the previous state to the current one objects are drawn: 0..1, 1 = stepped.
    static void setBlend(float t) { blend_ = t < 0 ? 0 : (t > 1 ? 1 : t); }
    static float blend() { return blend_; }
    // True while a present draws between steps (and not inside something drawn at its new state).
    static bool blending() { return blend_ < 1 && cutStep_ != step_ && cutDepth_ == 0; }

    // Everything is drawn at its current state until the next step.
    static void cut() { cutStep_ = step_; }

    // Objects drawn between steps since the count was last reset (for measuring).
    static std::uint32_t blendedDraws() { return blendedDraws_; }
    static void countBlendedDraw() { ++blendedDraws_; }
    static void resetBlendedDraws() { blendedDraws_ = 0; }

    // A move longer than this (points, in the parent's space) in one step is a jump, not motion.
    static constexpr float kJumpDistance = 400;

    // Draws stepped states while it lives (screenshots, recording a flattened container).
    struct Stepped {
        Stepped() { ++cutDepth_; }
        ~Stepped() { --cutDepth_; }
        Stepped(const Stepped&) = delete;
        Stepped& operator=(const Stepped&) = delete;
    };

private:
    static inline std::uint32_t step_ = 1;
    static inline std::uint32_t cutStep_ = 0;
    static inline float blend_ = 1;
    static inline int cutDepth_ = 0;
    static inline std::uint32_t blendedDraws_ = 0;
};

} // namespace engine
