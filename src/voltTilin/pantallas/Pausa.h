#pragma once

#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <functional>
#include <memory>

namespace volt {

class Boton;
class VoltEscenario;

// The overlay that lies over the game screen while a game is shown. Running, it shows only the
// pause button near the top-left corner; paused, it dims the screen and shows a column of five
// buttons, one in each fifth of the screen height: resume, music, effects, restart, menu.
//
// It owns the global pause flag that every per-frame handler of the round reads. The overlay
// never stops anything itself: it flips the flag and asks the round controller to drop or put back
// its handlers (VoltEscenario::onPausa), which freezes the physics and the round's clock together.
// While paused the dimming covers the whole screen, so no touch reaches the game below.
class Pausa : public engine::Sprite, public PantallaBase {
public:
    // The game is paused. Also set and cleared by the tutorial, which leaves the overlay's look alone.
    static bool banpausa;

    static constexpr float kAnchoFranja = 300; // the darker strip behind the button column
    static constexpr float kXColumna = 70;
    static constexpr float kXBotonPausa = 5, kYBotonPausa = 120;

    // What the overlay drives. An empty link falls back to the default: the game in progress of
    // MainGame::main, and MainGame::main's return to the menu.
    struct Enlaces {
        std::function<VoltEscenario*()> juego; // the round controller, or null while no game exists
        std::function<void()> onRegresaMenu;
    };

    static std::shared_ptr<Pausa> create(Enlaces enlaces = {});
    explicit Pausa(Enlaces enlaces = {});

    // Flips the flag, shows the matching look, then lets the round controller (if a game exists)
    // drop or put back its handlers. The touch that caused it, if any, is not used.
    void onPausa(engine::TouchEvent* e = nullptr);
    // The looks of the music and effects buttons: true shows the switched-off overlay.
    void setEstadoMusica(bool muda);
    void setEstadoFX(bool mudo);
    // The back key pauses a running game and resumes a paused one.
    void onBackButton() override;

    // The paused look is showing (the column, not merely the flag: the tutorial sets the flag alone).
    bool columnaVisible() const;
    // A pause may start: the round controller allows it (it does not while the results board is up).
    // When it may not, the pause button is hidden and onPausa does not pause.
    bool admitePausa() const;

    const std::shared_ptr<engine::Sprite>& bg() const { return bg_; }
    const std::shared_ptr<Boton>& bpausa() const { return bpausa_; }
    const std::shared_ptr<Boton>& bplay() const { return bplay_; }
    const std::shared_ptr<Boton>& bmusica() const { return bmusica_; }
    const std::shared_ptr<Boton>& bfx() const { return bfx_; }
    const std::shared_ptr<Boton>& breiniciar() const { return breiniciar_; }
    const std::shared_ptr<Boton>& bmenu() const { return bmenu_; }

private:
    void muestra(bool pausado);
    void actualizaBotonPausa();
    void onMusica();
    void onFX();
    void onReiniciar();
    void onMenu();
    VoltEscenario* juego() const;

    Enlaces enlaces_;
    std::shared_ptr<engine::Sprite> bg_;
    std::shared_ptr<Boton> bpausa_, bplay_, bmusica_, bfx_, breiniciar_, bmenu_;
};

} // namespace volt
