#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class App;
}

namespace volt {

// The keyboard and a game controller for a player without a mouse. Space and Enter (a
// controller's south button) are the finger: held and released like a touch, so they aim, charge
// and go through popups wherever a screen reads a touch. On a screen with buttons the arrow keys
// and Tab (the d-pad, the stick) choose one, marked by a ring, and the finger presses it; the
// first key on such a screen chooses its first button (top-most, then left-most), once the
// buttons have been there for half a second.
//
// Without a chosen button the finger touches the screen itself (`Enlaces::pantalla`), at its
// centre, past whatever lies on top; with one it touches that button.
class ControlTeclado {
public:
    struct Enlaces {
        // The screen a finger without a chosen button touches: the top of the history.
        std::function<engine::DisplayObjectPtr()> pantalla;
        // The object whose visible buttons the keys choose among (null: none).
        std::function<engine::DisplayObject*()> ambito;
    };
    // The id of the keys' touch, apart from the mouse (0) and the fingers (1 and up).
    static constexpr int kToque = -1;
    // Frames a screen's buttons must have stood still before a key chooses or presses one (half a
    // second at 24 fps): taps hammered through the last popup do not press the board's buttons.
    static constexpr int kCuadrosAsentado = 12;

    ControlTeclado(engine::App& app, Enlaces enlaces);
    ~ControlTeclado();

    // A key or controller button; true when it was the finger or a choice among buttons.
    bool tecla(int keyCode, bool down, bool repeat);
    // Once a frame: keeps the chosen button valid and the ring on it. A mouse press ends the
    // keyboard's turn: the ring goes until the next key.
    void actualiza();

    // The chosen button, or null.
    engine::DisplayObject* enfocado() const { return enfocado_.lock().get(); }
    bool dedoAbajo() const { return dedo_ != 0; }

    // The visible, touchable buttons under `raiz`, top-most first, then left to right.
    static void botones(engine::DisplayObject& raiz, std::vector<engine::DisplayObject*>& out);
    // The button an arrow key moves to from `actual` (dx, dy: -1, 0 or 1), or `actual` when
    // nothing lies that way. Nearest along the direction, with sideways distance counting double.
    static engine::DisplayObject* vecino(const std::vector<engine::DisplayObject*>& botones,
                                         engine::DisplayObject* actual, int dx, int dy);

private:
    static bool esDedo(int keyCode);
    void pulsa(int keyCode, bool mostrabaAnillo);
    // Reads the buttons of the current scope into botones_.
    void mira();
    // The scope's buttons have stood there long enough to be chosen by the finger.
    bool listos() const;
    void suelta(int keyCode);
    void navega(int keyCode);
    void enfoca(engine::DisplayObject* b);
    void colocaAnillo();
    void quitaAnillo();
    bool enAmbito(engine::DisplayObject* b);

    engine::App& app_;
    Enlaces enlaces_;
    std::weak_ptr<engine::DisplayObject> enfocado_;
    std::shared_ptr<engine::Sprite> anillo_;
    std::vector<engine::DisplayObject*> botones_;
    engine::DisplayObject* ambitoVisto_ = nullptr; // compared only, never followed
    engine::Point primeroVisto_;
    int cuadrosConBotones_ = 0;
    int dedo_ = 0; // the key holding the finger down, 0 when up
    bool activo_ = false; // the keyboard's turn: a key came after the last mouse press
    std::uint64_t punteros_ = 0;
};

} // namespace volt
