#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/events/TouchEvent.h"

#include <memory>

namespace volt {

// Drag-and-fling scrolling of one long list at a time. The list follows the finger (at a fifth of
// the movement past its ends), bounces back when released past an end, and a fling carries it on
// by up to five times the last movement. Making a container scrollable replaces the previous one;
// the vertical and horizontal forms share the tracking state. Tweens run on the application's
// global tween clock.
class ScrollUtil {
public:
    // Scrolls `target` vertically; its lower limit is min(0, screen height - target height).
    static void addScroll(const engine::DisplayObjectPtr& target);
    static void removeScroll();
    // Scrolls `target` horizontally (along x); left limit min(0, screen width - target width).
    static void addVerticalScroll(const engine::DisplayObjectPtr& target);
    static void removeVerticalScroll();

    // Scrolls the current target at once so that `o`, one of its descendants, lies wholly on the
    // screen along the scrolling axis (as far as the limits allow): a button chosen with the keys
    // is never half off the screen. False when `o` is not in the target or nothing had to move.
    static bool muestra(engine::DisplayObject& o);

    // The current target (null when none) and its limit, for the screens and tests.
    static engine::DisplayObjectPtr target();
    static float limite();
    static int multiplicador();

private:
    static void agrega(const engine::DisplayObjectPtr& target, bool horizontal);
    static void quita();
    static void onTouch(engine::TouchEvent& e);
    static void suelta(const engine::DisplayObjectPtr& t);
};

} // namespace volt
