#pragma once

#include <functional>

namespace engine {

// Runs the callbacks of an animatable so that a callback may replace itself, clear itself or reset
// the whole object while it runs: it runs from a local (a move, no allocation) and goes back to its
// slot unless the slot was assigned meanwhile.
class CallbackRunner {
public:
    using Callback = std::function<void()>;

    void assign(Callback& slot, Callback callback) {
        if (&slot == runningSlot_) runningSlotReplaced_ = true;
        slot = std::move(callback);
    }

    void invoke(Callback& slot) {
        if (!slot) return;
        Callback* const outerSlot = runningSlot_;
        const bool outerReplaced = runningSlotReplaced_;
        runningSlot_ = &slot;
        runningSlotReplaced_ = false;

        Callback running = std::move(slot);
        slot = nullptr;
        running();
        if (!runningSlotReplaced_) slot = std::move(running);

        runningSlot_ = outerSlot;
        runningSlotReplaced_ = outerReplaced;
    }

private:
    Callback* runningSlot_ = nullptr;
    bool runningSlotReplaced_ = false;
};

} // namespace engine
