#include "engine/platform/App.h"

#include "engine/display/Interpolation.h"
#include "engine/display/Texture.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/platform/Browser.h"
#include "engine/platform/MainThreadQueue.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
App* g_app = nullptr;
// Smaller than this and the smallest buttons could not be hit.
constexpr int WindowMinWidth = 320, WindowMinHeight = 200;
// Steps run at most before one present after a stall (the rest of the lost time is dropped).
constexpr int MaxCatchUpSteps = 4;
// A display that does not say its rate is taken for the usual one.
constexpr int DefaultRefreshHz = 60;
}

App::App() = default;

App::~App() {
    if (g_app == this) g_app = nullptr;
    if (Renderer::current() == renderer_.get()) Renderer::setCurrent(nullptr);
    // The stage and its textures go before the renderer they were made for.
    stage_.reset();
    juggler_.reset();
    gamepads_.close();
    renderer_.reset();
    if (!presentLog_.close()) std::fprintf(stderr, "app: cannot write the present log\n");
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialised_) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

App* App::current() { return g_app; }

bool App::init(const AppConfig& config, std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = m + ": " + SDL_GetError();
        return false;
    };
    config_ = config;
    if (config_.fps <= 0) config_.fps = 24;
    if (config_.outputWidth <= 0 || config_.outputHeight <= 0) {
        if (error) *error = "output size must be positive";
        return false;
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (config_.headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start video");
    initialised_ = true;
    IMG_Init(IMG_INIT_PNG);

    if (config_.headless) {
        // ARGB8888: the layout SDL's software blending and filling have their fast paths for.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, config_.outputWidth, config_.outputHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) return fail("cannot create the output surface");
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdlRenderer_) return fail("cannot create the software renderer");
        outW_ = config_.outputWidth;
        outH_ = config_.outputHeight;
    } else {
        browser::fitCanvas(config_.stageWidth, config_.stageHeight);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config_.outputWidth, config_.outputHeight, flags);
        if (!window_) return fail("cannot open a window");
        // Without a display SDL draws off screen: an invisible game that nobody can play.
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
        if (!chosen && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
            if (error)
                *error = std::string(kNoDisplay) +
                         " (DISPLAY and WAYLAND_DISPLAY are not set); run it on a desktop, or use --headless";
            return false;
        }
        fullscreen_ = config_.fullscreen;
        windowedW_ = config_.outputWidth;
        windowedH_ = config_.outputHeight;
        SDL_SetWindowMinimumSize(window_, WindowMinWidth, WindowMinHeight);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdlRenderer_) return fail("cannot create a renderer");
        SDL_GetRendererOutputSize(sdlRenderer_, &outW_, &outH_);
        setUpPresentation();
        // Controllers are for the window only: a headless run stays the same on any machine.
        if (!gamepads_.open()) std::fprintf(stderr, "app: no game controller support: %s\n", SDL_GetError());
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    Renderer::setCurrent(renderer_.get());
    stage_ = Stage::create(config_.stageWidth, config_.stageHeight, config_.clearColor);
    juggler_ = std::make_shared<Juggler>();
    letterbox_ = Letterbox::fit(float(outW_), float(outH_), stage_->stageWidth(), stage_->stageHeight());
    g_app = this;
    return true;
}

Matrix App::viewMatrix() const { return letterbox_.matrix(); }

// Works in two steps, from window units to output pixels and from there to the stage. In a window
// 400 units wide with 800 output pixels, wx 100 becomes px 200. Without a window both sizes are
// equal and the factor is 1; a zero size skips the division.
Point App::windowToStage(float wx, float wy) const {
    // Window coordinates differ from output pixels on high-density screens.
    int ww = outW_, wh = outH_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const float px = ww > 0 ? wx * float(outW_) / float(ww) : wx;
    const float py = wh > 0 ? wy * float(outH_) / float(wh) : wy;
    return letterbox_.toStage(px, py);
}

void App::windowedSize(int& w, int& h) const {
    w = outW_;
    h = outH_;
    // Without a window the size is that of the output surface.
    if (!window_) return;
    // In full screen: the size the window had before it went full screen.
    if (fullscreen_) {
        w = windowedW_;
        h = windowedH_;
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
}

void App::setUpPresentation() {
    // Vsync where the renderer offers it; SDL_RenderSetVSync also reaches renderers made without it.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && !(info.flags & SDL_RENDERER_PRESENTVSYNC))
        SDL_RenderSetVSync(sdlRenderer_, 1);
    vsync_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode{};
    refreshHz_ = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                         : DefaultRefreshHz;
    if (const char* path = config_.presentLog.empty() ? nullptr : config_.presentLog.c_str()) {
        presentLog_.open(path, SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
        presentLog_.note(std::string("renderer ") + (info.name ? info.name : "?"));
        presentLog_.note("refresh_hz " + std::to_string(refreshHz_));
        presentLog_.note(std::string("vsync ") + (vsync_ ? "1" : "0"));
        presentLog_.note("fps " + std::to_string(config_.fps));
        presentLog_.note(std::string("interpolate ") + (config_.interpolate ? "1" : "0"));
        // "DIR:FRAME:COUNT": the pictures of COUNT presents in a row from gameplay frame FRAME on.
        if (!config_.presentShots.empty()) {
            char dir[512] = {};
            unsigned long long from = 0;
            int count = 0;
            if (std::sscanf(config_.presentShots.c_str(), "%511[^:]:%llu:%d", dir, &from, &count) == 3)
                presentLog_.captureFrom(dir, from, count, outW_, outH_);
        }
    }
}

void App::run() {
#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: it calls back at every display refresh with the time, the same
    // clock as a desktop window turns that into steps, and a hidden tab deactivates the game.
    auto clock = std::make_shared<FrameClock>(config_.fps, 1000000, MaxCatchUpSteps);
    auto last = std::make_shared<double>(-1);
    browser::runMainLoop(
        [this, clock, last](double nowMs) {
            const double passed = *last < 0 ? 1000.0 / config_.fps : nowMs - *last;
            *last = nowMs;
            const int due = clock->advance(std::uint64_t(passed > 0 ? passed * 1000 : 0));
            for (int i = 0; i < due && !quitRequested_; ++i) advanceStep();
            if (active_ && !quitRequested_ && worthPresenting(due)) {
                present(config_.interpolate ? float(clock->alpha()) : 1.0f, due);
                browser::notePresent();
            }
            if (due > 0 && frameEnd_) frameEnd_();
            return quitRequested_ ? -1 : due;
        },
        [this](bool visible) { setActive(visible); });
    return;
#endif
    if (config_.headless) {
        while (!quitRequested_) step();
        return;
    }
    runWindow();
}

void App::runWindow() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    FrameClock clock(config_.fps, freq, MaxCatchUpSteps);
    Uint64 last = SDL_GetPerformanceCounter();
    nextRefresh_ = last;
    // The first picture at once, stepped.
    int due = 1;
    while (!quitRequested_) {
        for (int i = 0; i < due && !quitRequested_; ++i) advanceStep();
        // A window in the background keeps its last picture and only listens (its steps do nothing).
        bool presented = false;
        // A still picture (a menu, the pause) is not drawn again until something changes.
        if (active_ && !quitRequested_ && worthPresenting(due)) {
            present(config_.interpolate ? float(clock.alpha()) : 1.0f, due);
            presented = true;
        }
        // The observer hears each present that shows new steps.
        if (due > 0 && frameEnd_) frameEnd_();
        paceToRefresh(presented);
        const Uint64 now = SDL_GetPerformanceCounter();
        due = clock.advance(now - last);
        last = now;
    }
    // Written here, not only when the application is destroyed: the game leaves the process
    // without tearing its devices down (see quickExit in main.cpp).
    if (!presentLog_.close()) std::fprintf(stderr, "app: cannot write the present log\n");
}

void App::paceToRefresh(bool presented) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / Uint64(refreshHz_ > 0 ? refreshHz_ : DefaultRefreshHz);
    Uint64 now = SDL_GetPerformanceCounter();
    if (presented && vsync_) {
        // Presents that come back far sooner than a refresh are not waiting for the display (a
        // virtual display, a driver that ignores the request): pace them with the timer instead.
        const bool quick = now - lastPresent_ < period / 2;
        lastPresent_ = now;
        if (++timedPresents_ <= 60) {
            if (quick) ++quickPresents_;
            if (timedPresents_ == 60 && quickPresents_ > 30) {
                vsync_ = false;
                presentLog_.note("vsync 0 (presents do not wait)");
            }
        }
        nextRefresh_ = now + period;
        return;
    }
    nextRefresh_ += period;
    // Far behind (a slow frame, a stall): start the schedule again from now.
    if (now > nextRefresh_ + period) nextRefresh_ = now;
    if (now >= nextRefresh_) return;
    SDL_Delay(Uint32((nextRefresh_ - now) * 1000 / freq));
    // The last part of a millisecond waits without sleeping (SDL_Delay rounds to whole ones).
    while (SDL_GetPerformanceCounter() < nextRefresh_) {
    }
}

void App::present(float blend, int steps) {
    const Uint64 start = SDL_GetPerformanceCounter();
    Interpolation::setBlend(blend);
    Interpolation::resetBlendedDraws();
    drawStage();
    lastBlendedDraws_ = Interpolation::blendedDraws();
    Interpolation::setBlend(1);
    const Uint64 drawn = SDL_GetPerformanceCounter();
    if (std::uint8_t* shot = presentLog_.shotFor(frames_, outW_, outH_))
        SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot, outW_ * 4);
    if (window_) SDL_RenderPresent(sdlRenderer_);
    if (presentLog_.isOpen()) {
        const double micros = double(drawn - start) * 1e6 / double(SDL_GetPerformanceFrequency());
        presentLog_.record(SDL_GetPerformanceCounter(),
                           {0, frames_, steps, blend, int(Interpolation::blendedDraws()), micros});
    }
}

void App::step() {
    const std::uint64_t before = frames_;
    advanceStep();
    if (frames_ == before) return; // in the background: only listening
    if (!config_.headless) render();
    if (frameEnd_) frameEnd_();
}

void App::advanceStep() {
    // What changes from here on keeps its state from before, for drawing between steps.
    if (config_.interpolate) Interpolation::beginStep();
    pollEvents();
    MainThreadQueue::instance().drain();
    if (!active_) return;
    const double dt = frameTime();
    stage_->advanceTime(dt);
    juggler_->advanceTime(dt);
    elapsed_ += dt;
    ++frames_;
}

// Leaves the finished picture in the renderer without presenting it, so that screenshot can still
// read the pixels. The bars go straight to SDL after endFrame and so land on top of the stage.
void App::drawStage() {
    const Matrix view = viewMatrix();
    renderer_->beginFrame(stage_->color(), view);
    stage_->render(*renderer_, view, 1.0f);
    renderer_->endFrame();
    drawLetterboxBars();
    ++draws_;
}

// Whatever hangs over the stage's edges (a board sliding in, scenery) is covered by the bars.
void App::drawLetterboxBars() {
    const Rectangle a = letterbox_.area(stage_->stageWidth(), stage_->stageHeight());
    // Rounding outward keeps the bars off any pixel the stage touches, even partly. A stage area
    // from 10.4 to 789.6 in an output 800 wide gives l = 10 and r = 790, hence two bars of 10
    // pixels.
    const int l = int(std::floor(a.x)), t = int(std::floor(a.y));
    const int r = int(std::ceil(a.right())), b = int(std::ceil(a.bottom()));
    SDL_Rect bars[4];
    int n = 0;
    if (l > 0) bars[n++] = {0, 0, l, outH_};
    if (r < outW_) bars[n++] = {r, 0, outW_ - r, outH_};
    if (t > 0) bars[n++] = {0, 0, outW_, t};
    if (b < outH_) bars[n++] = {0, b, outW_, outH_ - b};
    if (n == 0) return;
    const std::uint32_t c = stage_->color();
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_NONE);
    // The colour is packed as red, green, blue from the high byte down, and each cast keeps eight
    // bits: 0x336699 gives 0x33, 0x66 and 0x99.
    SDL_SetRenderDrawColor(sdlRenderer_, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
    SDL_RenderFillRects(sdlRenderer_, bars, n);
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
}

void App::render() {
    drawStage();
    if (window_) SDL_RenderPresent(sdlRenderer_);
}

bool App::screenshot(const std::string& path, std::string* error) {
    {
        Interpolation::Stepped stepped;
        drawStage();
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outW_, outH_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The picture is opaque: the stage clears to its colour first.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        std::string tmp = path + ".tmp";
        ok = IMG_SavePNG(shot, tmp.c_str()) == 0 && std::rename(tmp.c_str(), path.c_str()) == 0;
        if (!ok) std::remove(tmp.c_str());
    }
    if (!ok && error) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    if (window_) SDL_RenderPresent(sdlRenderer_);
    return ok;
}

void App::setActive(bool active) {
    // Losing the focus and being minimized can both be reported for one action. Listeners hear a
    // single event for each real change.
    if (active_ == active) return;
    active_ = active;
    Event e(active ? Event::ACTIVATE : Event::DEACTIVATE);
    stage_->broadcastEvent(e);
    // What the listeners changed (a game paused) stays on screen while nothing runs.
    if (!active && window_) render();
}

void App::setFullscreen(bool on) {
    // Stored only on the way into full screen. A second call with true would otherwise overwrite
    // the windowed size with the full-screen one.
    if (window_ && on && !fullscreen_) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    fullscreen_ = on;
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateOutputSize();
}

void App::updateOutputSize() {
    if (!sdlRenderer_) return;
    SDL_GetRendererOutputSize(sdlRenderer_, &outW_, &outH_);
    // The renderer's own viewport follows the window only through a size event, which a size set
    // by SDL itself (full screen) may never send: reset it to the whole output here.
    SDL_RenderSetViewport(sdlRenderer_, nullptr);
    letterbox_ = Letterbox::fit(float(outW_), float(outH_), stage_->stageWidth(), stage_->stageHeight());
}

void App::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateOutputSize();
        // Drawn at once at the new size, so that a resize never shows a stretched or empty frame.
        render();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // While active, the next step draws anyway. An inactive app draws nothing in step, so an
        // uncovered window has to be repainted here.
        if (!active_) render();
        break;
    default:
        break;
    }
}

int App::keyCodeOf(SDL_Keycode k) {
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return KeyCode::BACK;
    if (k == SDLK_BACKSPACE) return KeyCode::BACKSPACE;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return KeyCode::ENTER;
    if (k == SDLK_SPACE) return KeyCode::SPACE;
    if (k == SDLK_TAB) return KeyCode::TAB;
    if (k == SDLK_LEFT) return KeyCode::LEFT;
    if (k == SDLK_RIGHT) return KeyCode::RIGHT;
    if (k == SDLK_UP) return KeyCode::UP;
    if (k == SDLK_DOWN) return KeyCode::DOWN;
    if (k == SDLK_F11) return KeyCode::F11;
    if (k == SDLK_PAUSE) return KeyCode::PAUSE;
    if (k == SDLK_MENU) return KeyCode::MENU;
    // SDL reports letter keys by their lowercase code, whether or not Shift is held; listeners get
    // the capital. SDLK_c is two past SDLK_a and becomes 'C', which is 67.
    if (k >= SDLK_a && k <= SDLK_z) return int('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return int(k);
    // A key not listed above keeps SDL's own number.
    return int(k);
}

// The stage's listeners see the event first and may cancel what follows. Only a press has a
// default action, so a release ends after the dispatch.
void App::injectKey(int code, bool down, bool repeat) {
    KeyboardEvent e(down ? Event::KEY_DOWN : Event::KEY_UP, code, repeat);
    stage_->dispatchEvent(e);
    if (!down) return;
    // Full screen belongs to the window, not to the screens: their preventDefault does not stop it.
    if (code == KeyCode::F11) {
        if (!repeat) setFullscreen(!fullscreen_);
        return;
    }
    if (e.isDefaultPrevented()) return;
    // Once a handler is set it receives BACK as well, and quitting is then up to it. It is also
    // called for repeats of a held key.
    if (defaultKey_) defaultKey_(code);
    else if (code == KeyCode::BACK) quit();
}

void App::handleKey(const SDL_KeyboardEvent& k) {
    const bool down = k.type == SDL_KEYDOWN;
    const SDL_Keycode sym = k.keysym.sym;
    // Alt+Enter is full screen and never the Enter key.
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT)) {
        // Repeats are ignored, or holding the keys would flip full screen back and forth.
        if (down && !k.repeat) setFullscreen(!fullscreen_);
        return;
    }
    injectKey(keyCodeOf(sym), down, k.repeat != 0);
}

// Keeps one entry in touches_ for each pressed id, from Began to Ended. The target is chosen once,
// at Began, either by a hit test or as the object passed in. Later phases go to that same target
// wherever the pointer is, so a drag that leaves a button still reports to it. Coordinates are in
// stage units.
void App::dispatchTouch(int id, TouchPhase phase, float x, float y, const DisplayObjectPtr& on) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.id == id; });
    Touch touch;
    if (phase == TouchPhase::Began || it == touches_.end()) {
        if (phase != TouchPhase::Began) return; // a move or release without a press
        // A second press with an id that is still open replaces the old touch; no Ended is sent
        // for the old one.
        if (it != touches_.end()) touches_.erase(it);
        DisplayObject* hit = on ? on.get() : stage_->hitTest({x, y});
        touch.id = id;
        touch.previousGlobalX = x;
        touch.previousGlobalY = y;
        // The weak reference doesn't keep the object alive during a long press. If nothing was hit
        // it stays empty, and the stage receives the touch below.
        if (hit) touch.target = hit->weak_from_this();
        touches_.push_back({id, touch});
        it = touches_.end() - 1;
    }
    Touch& t = it->touch;
    // Must run before the position is overwritten. A move from x 10 to x 25 reports 10 as previous
    // and 25 as current, while a new press reports the same point for both.
    t.previousGlobalX = phase == TouchPhase::Began ? x : t.globalX;
    t.previousGlobalY = phase == TouchPhase::Began ? y : t.globalY;
    t.globalX = x;
    t.globalY = y;
    t.phase = phase;
    t.timestamp = elapsed_;
    // From here on only the copy is used: the entry may be erased next, and listeners can start or
    // end touches, which changes the vector under t.
    Touch copy = t;
    if (phase == TouchPhase::Ended) touches_.erase(it);

    // Besides finding the target, the lock keeps it alive while its listeners run, even if they
    // remove it from the stage.
    auto target = copy.target.lock();
    if (!target) {
        // The object the touch began on is gone: the stage hears the rest of it.
        target = stage_;
        // The stored touch keeps its empty or expired target, so later phases take this branch
        // again.
        copy.target = stage_;
    }
    TouchEvent e({copy}, elapsed_);
    target->dispatchEvent(e);
}

void App::injectTouch(TouchPhase phase, float x, float y, int id) { dispatchTouch(id, phase, x, y); }

void App::injectTouchOn(const DisplayObjectPtr& target, TouchPhase phase, float x, float y, int id) {
    dispatchTouch(id, phase, x, y, target);
}

void App::handleMouse(TouchPhase phase, int px, int py) {
    // Counts presses that arrive from SDL. injectTouch goes straight to dispatchTouch and leaves
    // the counter alone.
    if (phase == TouchPhase::Began) ++pointerPresses_;
    const Point p = windowToStage(float(px), float(py));
    dispatchTouch(0, phase, p.x, p.y);
}

// The renderer lost every texture (a graphics device reset): pictures from files decode again as
// they are next drawn.
void App::restoreTextures() {
    const int lost = TextureRoot::restoreAll();
    std::fprintf(stderr, "app: the renderer was reset; %d picture(s) made in memory cannot be restored\n", lost);
}

void App::pollEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            handleMouse(TouchPhase::Began, ev.button.x, ev.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            handleMouse(TouchPhase::Moved, ev.motion.x, ev.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = false;
            handleMouse(TouchPhase::Ended, ev.button.x, ev.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
            // Finger ids are offset so they never clash with the mouse (touch 0).
            // Finger positions are fractions of the window: to output pixels, then to the stage.
            int id = int(ev.tfinger.fingerId & 0x3FFFFFFF) + 1;
            if (phase == TouchPhase::Began) ++pointerPresses_;
            const Point p = letterbox_.toStage(ev.tfinger.x * float(outW_), ev.tfinger.y * float(outH_));
            dispatchTouch(id, phase, p.x, p.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(ev.key);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(ev.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
            restoreTextures();
            break;
        default:
            if (Gamepads::Key k = gamepads_.handle(ev); k.code != 0) injectKey(k.code, k.down);
            break;
        }
    }
}

} // namespace engine
