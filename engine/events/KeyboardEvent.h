#pragma once

#include "engine/events/Event.h"

namespace engine {

// Key codes of the application's keyboard events. Letters are their upper-case ASCII codes and
// digits their ASCII codes; the device back key arrives as BACK (Escape) or BACKSPACE. A game
// controller's buttons arrive as keys too: ENTER (south), BACK (east, Back), PAUSE (Start), arrows.
namespace KeyCode {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int PAUSE = 19;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int F11 = 122;
constexpr int BACK = 16777238;
constexpr int MENU = 16777234;
} // namespace KeyCode

// Key down / key up, sent to the stage. A listener can prevent the default action of a key
// (for the back key: leaving the application).
class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string_view type, int keyCode, bool repeat = false)
        : Event(type, false), keyCode_(keyCode), repeat_(repeat) {}
    int keyCode() const { return keyCode_; }
    bool isRepeat() const { return repeat_; }

private:
    int keyCode_;
    bool repeat_;
};

} // namespace engine
