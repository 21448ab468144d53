/*
 * Translates SDL controller events into key presses and releases. handle() routes each event:
 * hot-plug events update the lists of open controllers and stick states, while buttons and stick
 * movement yield a key. Both lists are matched by SDL's instance id, and the stick state remembers
 * which arrow is held, so a movement yields a key only when that changes.
 */
#include "engine/platform/Gamepads.h"

#include "engine/events/KeyboardEvent.h"

#include <algorithm>

namespace engine {

Gamepads::~Gamepads() { close(); }

bool Gamepads::open() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    started_ = true;
    // Controllers already plugged in also arrive as "added" events; opening them here makes them
    // usable from the first frame, and add() ignores the second time.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) add(i);
    return true;
}

void Gamepads::close() {
    for (auto* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    sticks_.clear();
    // SDL counts subsystem starts, so this quits only what open() started; a second close() does
    // nothing.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

// Takes a device index, which can shift as controllers come and go, so duplicates are recognised
// by the instance id instead.
void Gamepads::add(int index) {
    if (!started_ || !SDL_IsGameController(index)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    for (auto* c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(index)) {
        controllers_.push_back(c);
        sticks_.push_back({id});
    }
}

void Gamepads::remove(SDL_JoystickID id) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            // The erase invalidated the iterator, so the loop must end here.
            break;
        }
    }
    // Done apart from the loop because axis() can create a stick entry for an id with no open
    // controller.
    std::erase_if(sticks_, [id](const Stick& s) { return s.id == id; });
}

int Gamepads::keyCodeOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::ENTER;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::BACK;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::PAUSE;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DOWN;
    default: return 0;
    }
}

Gamepads::Key Gamepads::axis(const SDL_ControllerAxisEvent& e) {
    const bool horizontal = e.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return {};
    auto it = std::find_if(sticks_.begin(), sticks_.end(), [&](const Stick& s) { return s.id == e.which; });
    // An id not seen before starts with both axes neutral, which lets stick events work without
    // open().
    if (it == sticks_.end()) {
        sticks_.push_back({e.which});
        it = sticks_.end() - 1;
    }
    int& held = horizontal ? it->horizontal : it->vertical;
    const int v = e.value;
    // SDL's vertical axis grows downwards, so negative values mean up.
    const int negative = horizontal ? KeyCode::LEFT : KeyCode::UP;
    const int positive = horizontal ? KeyCode::RIGHT : KeyCode::DOWN;
    // Two thresholds stop a trembling stick from repeating keys. Moving right, 17000 presses
    // RIGHT, 12000 then changes nothing, and 7000 releases it; a new press needs 16000 again.
    if (held == 0) {
        if (v <= -kPressAxis) held = -1;
        else if (v >= kPressAxis) held = 1;
        else return {};
        return {held < 0 ? negative : positive, true};
    }
    if (std::abs(v) < kReleaseAxis) {
        const int code = held < 0 ? negative : positive;
        held = 0;
        return {code, false};
    }
    return {};
}

Gamepads::Key Gamepads::handle(const SDL_Event& ev) {
    switch (ev.type) {
    // For an added device, which is a device index; for a removed one it is the instance id.
    case SDL_CONTROLLERDEVICEADDED: add(ev.cdevice.which); return {};
    case SDL_CONTROLLERDEVICEREMOVED: remove(ev.cdevice.which); return {};
    case SDL_CONTROLLERBUTTONDOWN:
    // An unmapped button gives code 0 even with down set, so callers must test the code first.
    case SDL_CONTROLLERBUTTONUP: return {keyCodeOf(ev.cbutton.button), ev.type == SDL_CONTROLLERBUTTONDOWN};
    case SDL_CONTROLLERAXISMOTION: return axis(ev.caxis);
    default: return {};
    }
}

} // namespace engine
