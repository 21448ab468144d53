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
    double periodMs = 1000.0 / 24;
    double nextMs = 0;
    std::function<bool()> frame;
    std::function<void(bool)> visibility;
};

Loop& theLoop() {
    static Loop loop;
    return loop;
}

// Runs at the display's refresh; steps the game when its next frame is due. A frame that comes up to
// a millisecond early counts as due, so a 24 fps game on a 60 Hz display steps every 2 or 3 refreshes.
void tick() {
    Loop& loop = theLoop();
    const double now = emscripten_get_now();
    if (loop.nextMs == 0) loop.nextMs = now;
    if (now + 1.0 < loop.nextMs) return;
    loop.nextMs += loop.periodMs;
    if (now - loop.nextMs > 250) loop.nextMs = now + loop.periodMs;  // far behind: no catching up
    const bool goOn = loop.frame();
    // The page shows how long frames take (its own statistics, read by the browser test).
    EM_ASM({ if (Module.voltFrameDone) Module.voltFrameDone($0); }, emscripten_get_now() - now);
    if (!goOn) {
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

void runMainLoop(int fps, std::function<bool()> frame, std::function<void(bool)> visibility) {
    Loop& loop = theLoop();
    loop.periodMs = 1000.0 / (fps > 0 ? fps : 24);
    loop.frame = std::move(frame);
    loop.visibility = std::move(visibility);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    // The browser calls tick at every display refresh; the call does not return (the stack of the
    // caller stays as it is, so objects on it live on).
    emscripten_set_main_loop(tick, 0, 1);
}

void fitCanvas(float stageWidth, float stageHeight) {
    EM_ASM({ if (Module.voltFitCanvas) Module.voltFitCanvas($0, $1); }, stageWidth, stageHeight);
}

void persistData() {
    EM_ASM({ if (Module.voltPersist) Module.voltPersist(); });
}

#else

bool isBrowser() { return false; }
void runMainLoop(int, std::function<bool()>, std::function<void(bool)>) {}
void fitCanvas(float, float) {}
void persistData() {}

#endif

}  // namespace engine::browser
