#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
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
    // The logical stage, stretched over the output.
    float stageWidth = 1280;
    float stageHeight = 720;
    int fps = 24;
    bool headless = false;
    bool fullscreen = false;
    std::uint32_t clearColor = 0x000000;
};

// The application: window (or headless surface), the stage, the fixed-step main loop and input.
//
// Every frame: input becomes touch and key events, work posted to the MainThreadQueue runs, the
// stage's enter-frame event is sent, the application's juggler advances, and the stage is drawn.
// Every frame advances the clock by exactly 1/fps, in a window as in headless mode (a slow
// machine slows the game down rather than skipping steps), so a run can be replayed exactly.
// Headless mode opens no window and draws only when a picture is asked for.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running application (null before init and after destruction).
    static App* current();

    bool init(const AppConfig& config, std::string* error = nullptr);
    const AppConfig& config() const { return config_; }

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    Juggler& juggler() { return *juggler_; }
    const std::shared_ptr<Juggler>& jugglerPtr() const { return juggler_; }
    Renderer& renderer() { return *renderer_; }

    // Runs frames until quit() (window mode: paced to the frame rate).
    void run();
    // Runs exactly one frame.
    void step();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    double frameTime() const { return 1.0 / config_.fps; }
    // Seconds on the application clock (frames x 1/fps).
    double elapsedTime() const { return elapsed_; }
    std::uint64_t frameCount() const { return frames_; }

    bool isActive() const { return active_; }
    // Activation as the window's focus or minimising changes it; sends ACTIVATE / DEACTIVATE to the stage.
    // While inactive the application only listens for input: no enter-frame, no tweens, no drawing.
    void setActive(bool active);
    void setFullscreen(bool on);

    // Input in stage coordinates, as if it came from the device (the headless runner, tests).
    void injectTouch(TouchPhase phase, float stageX, float stageY, int touchId = 0);
    void injectKey(int keyCode, bool down = true);

    // Draws the current frame and writes it as PNG at the output size.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    // Draws the stage into the output (window: also presents).
    void render();

    // Called for every key that nobody prevented (the default action); the default quits on BACK.
    void setDefaultKeyAction(std::function<void(int keyCode)> action) { defaultKey_ = std::move(action); }

    // Output pixel size and the stage-to-output transform.
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    Matrix viewMatrix() const;

private:
    // Draws the stage into the output (no present).
    void drawStage();
    void pollEvents();
    void handleMouse(TouchPhase phase, int x, int y);
    void dispatchTouch(int id, TouchPhase phase, float x, float y);
    static int keyCodeOf(SDL_Keycode key);

    AppConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    StagePtr stage_;
    std::shared_ptr<Juggler> juggler_;
    int outW_ = 0, outH_ = 0;
    double elapsed_ = 0;
    std::uint64_t frames_ = 0;
    bool active_ = true;
    bool quitRequested_ = false;
    bool mouseDown_ = false;
    bool fullscreen_ = false;
    bool initialised_ = false;
    std::function<void(int)> defaultKey_;

    struct ActiveTouch {
        int id;
        Touch touch;
    };
    std::vector<ActiveTouch> touches_;
};

} // namespace engine
