#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// The game controllers plugged in, through SDL's game-controller API, and what their buttons mean
// as keys: south (A) = ENTER, the finger; east (B) and Back = BACK; Start = PAUSE; the d-pad and
// the left stick = the arrow keys. Controllers plugged in or out while running are opened and
// closed as their events arrive.
class Gamepads {
public:
    // One key press or release made by a controller.
    struct Key {
        int code = 0;
        bool down = false;
    };

    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's controller support and opens what is plugged in; false when it cannot start.
    bool open();
    void close();

    // Reads one SDL event: opens or closes a controller on hot-plug, and returns the key that a
    // button or the stick made (code 0 for none). Safe for any event, also without open().
    Key handle(const SDL_Event& event);

    int count() const { return int(controllers_.size()); }

    // The key code of a controller button (0: the button means nothing here).
    static int keyCodeOf(int sdlButton);
    // Stick deflections beyond this press an arrow; back under the release threshold lets it go.
    static constexpr int kPressAxis = 16000, kReleaseAxis = 8000;

private:
    struct Stick {
        SDL_JoystickID id;
        int horizontal = 0, vertical = 0; // the arrow held by each axis: -1, 0 or 1
    };
    void add(int deviceIndex);
    void remove(SDL_JoystickID id);
    Key axis(const SDL_ControllerAxisEvent& e);

    std::vector<SDL_GameController*> controllers_;
    std::vector<Stick> sticks_;
    bool started_ = false;
};

} // namespace engine
