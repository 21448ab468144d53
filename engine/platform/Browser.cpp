#include "engine/platform/Browser.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <utility>

namespace engine::browser {

#if defined(__EMSCRIPTEN__)

namespace {

struct Loop {
    std::function<int(double)> frame;
    std::function<void(bool)> visibility;
};

Loop& theLoop() {
    static Loop loop;
    return loop;
}

// Runs at every display refresh: the frame callback turns the time into gameplay steps and draws.
void tick() {
    Loop& loop = theLoop();
    const double now = emscripten_get_now();
    const int steps = loop.frame(now);
    // The page counts game frames and how long they take (its own statistics, read by the browser
    // test): each step of this refresh is reported with its share of the time.
    if (steps > 0) {
        const double each = (emscripten_get_now() - now) / steps;
        for (int i = 0; i < steps; ++i) EM_ASM({ if (Module.voltFrameDone) Module.voltFrameDone($0); }, each);
    }
    if (steps < 0) {
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.voltQuit) Module.voltQuit(); });
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (theLoop().visibility) theLoop().visibility(!event->hidden);
    return EM_FALSE;
}

}  // namespace

bool isBrowser() { return true; }

void runMainLoop(std::function<int(double nowMs)> frame, std::function<void(bool)> visibility) {
    Loop& loop = theLoop();
    loop.frame = std::move(frame);
    loop.visibility = std::move(visibility);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    // The browser calls tick at every display refresh; the call does not return (the stack of the
    // caller stays as it is, so objects on it live on).
    emscripten_set_main_loop(tick, 0, 1);
}

void notePresent() {
    EM_ASM({ if (Module.voltPresentDone) Module.voltPresentDone(); });
}

void fitCanvas(float stageWidth, float stageHeight) {
    EM_ASM({ if (Module.voltFitCanvas) Module.voltFitCanvas($0, $1); }, stageWidth, stageHeight);
}

void persistData() {
    EM_ASM({ if (Module.voltPersist) Module.voltPersist(); });
}

#else

bool isBrowser() { return false; }
void runMainLoop(std::function<int(double)>, std::function<void(bool)>) {}
void notePresent() {}
void fitCanvas(float, float) {}
void persistData() {}

#endif

}  // namespace engine::browser
