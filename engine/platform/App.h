#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/PresentLog.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AppConfig {
    std::string title = "app";
    // The output in pixels: the window's size, or the headless surface's.
    int outputWidth = 1280;
    int outputHeight = 720;
    // The logical stage, fitted into the output with its proportions kept (letterboxed).
    float stageWidth = 1280;
    float stageHeight = 720;
    // Gameplay steps a second (the pictures of a window come at the display's refresh rate).
    int fps = 24;
    // A window draws between steps (see Interpolation); off, it shows each step's picture as is.
    bool interpolate = true;
    // Measuring: a record of every present is written here at exit (see PresentLog).
    std::string presentLog;
    // With the log: "DIR:FRAME:COUNT" keeps the pictures of COUNT presents in a row from frame FRAME.
    std::string presentShots;
    bool headless = false;
    bool fullscreen = false;
    std::uint32_t clearColor = 0x000000;
};

// The application: window (or headless surface), the stage, the fixed-step main loop and input.
//
// Every frame (a gameplay step): input becomes touch and key events, work posted to the
// MainThreadQueue runs, the stage's enter-frame event is sent and the application's juggler
// advances. Every frame advances the clock by exactly 1/fps, in a window as in headless mode, so
// a run can be replayed exactly.
//
// A window presents at the display's refresh rate (vsync where the renderer offers it, a timer
// at the display mode's rate otherwise) and runs the steps that real time makes due before each
// present (FrameClock: a bounded catch-up after a stall, so a slow machine slows the game down
// rather than spiralling). Between two steps the picture is drawn part of the way from the
// previous step's state to the current one (Interpolation), unless the config turns it off.
// Headless mode opens no window, draws only when a picture is asked for, and always draws the
// stepped state.
//
// The stage keeps its proportions in any window: it is scaled uniformly and centred, the spare
// space drawn in the stage's colour, and pointer positions go through the same transform.
// Keys and game-controller buttons become keyboard events on the stage (Gamepads gives the
// buttons their key codes); F11 and Alt+Enter toggle full screen whatever the listeners did.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running application (null before init and after destruction).
    static App* current();

    // Opens the window (or the headless surface). Without a display to open a window on (SDL would
    // fall back to drawing off screen) it fails with kNoDisplay in the message.
    bool init(const AppConfig& config, std::string* error = nullptr);
    static constexpr const char* kNoDisplay = "no display to open a window on";
    const AppConfig& config() const { return config_; }

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    Juggler& juggler() { return *juggler_; }
    const std::shared_ptr<Juggler>& jugglerPtr() const { return juggler_; }
    Renderer& renderer() { return *renderer_; }

    // Runs frames until quit() (window mode: in real time, presenting at the refresh rate).
    void run();
    // Runs exactly one frame (window: and draws and presents its picture).
    void step();
    // Draws between steps in a window (the setting; headless runs never do).
    void setInterpolation(bool on) { config_.interpolate = on; }
    bool interpolation() const { return config_.interpolate; }
    // The display's refresh rate the window presents at (0 headless), and whether presents wait
    // for the display's vertical blank (else a timer paces them).
    int refreshRate() const { return refreshHz_; }
    bool vsync() const { return vsync_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    double frameTime() const { return 1.0 / config_.fps; }
    // Seconds on the application clock (frames x 1/fps).
    double elapsedTime() const { return elapsed_; }
    std::uint64_t frameCount() const { return frames_; }

    bool isActive() const { return active_; }
    // Activation as the window's focus or minimising changes it; sends ACTIVATE / DEACTIVATE to the stage.
    // While inactive the application only listens for input: no enter-frame, no tweens; the window
    // keeps showing the last frame, drawn again when the desktop asks (exposed, resized).
    void setActive(bool active);
    void setFullscreen(bool on);
    bool isFullscreen() const { return fullscreen_; }
    // The window's size in windowed mode (what to remember between runs); the output size headless.
    void windowedSize(int& width, int& height) const;
    // Presses of the real mouse or a finger so far (not injected ones): keyboard helpers watch it to
    // know when the pointer took over.
    std::uint64_t pointerPresses() const { return pointerPresses_; }
    // Frames drawn into the output so far (for tests of the redraw).
    std::uint64_t drawCount() const { return draws_; }

    // Input in stage coordinates, as if it came from the device (the headless runner, tests).
    void injectTouch(TouchPhase phase, float stageX, float stageY, int touchId = 0);
    // A key as the keyboard would send it: F11 toggles full screen even when a listener prevented
    // its default; a key nobody prevented gets the default action.
    void injectKey(int keyCode, bool down = true, bool repeat = false);
    // A touch sent straight to `target` (not hit-tested), for input that has no position of its own.
    void injectTouchOn(const DisplayObjectPtr& target, TouchPhase phase, float stageX, float stageY, int touchId);

    // Draws the current frame and writes it as PNG at the output size.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    // Draws the stage into the output (window: also presents).
    void render();

    // Called at the end of every frame step, once the frame is drawn (measurements, run limits).
    void setFrameEndObserver(std::function<void()> observer) { frameEnd_ = std::move(observer); }

    // Called for every key that nobody prevented (the default action); the default quits on BACK.
    void setDefaultKeyAction(std::function<void(int keyCode)> action) { defaultKey_ = std::move(action); }

    // Output pixel size and the stage-to-output transform.
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    Matrix viewMatrix() const;
    const Letterbox& letterbox() const { return letterbox_; }
    // A window position (SDL's window coordinates) in stage points.
    Point windowToStage(float windowX, float windowY) const;

private:
    // One gameplay step without drawing.
    void advanceStep();
    // The window's loop: steps from real time, a present per refresh.
    void runWindow();
    // Draws the stage at `blend` between the last two steps and presents it.
    void present(float blend, int steps);
    // Whether a present now would show anything new (a step ran, or something moves between steps).
    bool worthPresenting(int steps) const { return steps > 0 || (config_.interpolate && lastBlendedDraws_ > 0); }
    // Waits for the next refresh when presents do not wait for the display themselves.
    void paceToRefresh(bool presented);
    void setUpPresentation();
    // Draws the stage into the output (no present).
    void drawStage();
    void drawLetterboxBars();
    void pollEvents();
    void restoreTextures();
    // Window: focus, minimising, exposure and size.
    void handleWindowEvent(const SDL_WindowEvent& e);
    void updateOutputSize();
    // Input mapping.
    void handleKey(const SDL_KeyboardEvent& e);
    void handleMouse(TouchPhase phase, int x, int y);
    void dispatchTouch(int id, TouchPhase phase, float x, float y, const DisplayObjectPtr& on = nullptr);
    static int keyCodeOf(SDL_Keycode key);

    AppConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    StagePtr stage_;
    std::shared_ptr<Juggler> juggler_;
    int outW_ = 0, outH_ = 0;
    Letterbox letterbox_;
    int windowedW_ = 0, windowedH_ = 0;
    std::uint64_t draws_ = 0;
    std::uint64_t pointerPresses_ = 0;
    Gamepads gamepads_;
    int refreshHz_ = 0;
    bool vsync_ = false;
    // Timer pacing: when the next refresh is due, in performance-counter ticks.
    std::uint64_t nextRefresh_ = 0;
    std::uint64_t lastPresent_ = 0;
    int quickPresents_ = 0, timedPresents_ = 0;
    // Objects the last present drew between steps: none, and no step since, means the next
    // present would show the same picture again.
    std::uint32_t lastBlendedDraws_ = 1;
    PresentLog presentLog_;
    double elapsed_ = 0;
    std::uint64_t frames_ = 0;
    bool active_ = true;
    bool quitRequested_ = false;
    bool mouseDown_ = false;
    bool fullscreen_ = false;
    bool initialised_ = false;
    std::function<void(int)> defaultKey_;
    std::function<void()> frameEnd_;

    struct ActiveTouch {
        int id;
        Touch touch;
    };
    std::vector<ActiveTouch> touches_;
};

} // namespace engine
