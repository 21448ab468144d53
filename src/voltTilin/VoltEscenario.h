#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

class BarraGasolina;
class EscenarioBase;

// The base of the two stage round controllers. It lives from the start of a game on a stage to
// the return to the menu and plays any number of games. Its constructor starts loading the stage
// art; when everything is built it dispatches "complete" on itself.
class VoltEscenario : public engine::Sprite, public PantallaBase {
public:
    ~VoltEscenario() override;

    // The round's tween clock: every animation, tween and delayed call of a game runs on it.
    static engine::Juggler& juggler();
    static const std::shared_ptr<engine::Juggler>& jugglerPtr();

    // The game is paused: per-frame animations of the round stand still. The pause overlay owns
    // the flag (Pausa::banpausa); this is the same flag under the name the round's pieces read.
    static bool& banpausa;

    // The living round controller, or null.
    static VoltEscenario* actual() { return actual_; }

    // Textures of the current stage: one by name from the whole store, and frame lists by prefix
    // from the stage atlas only (the common atlas holds stills whose names are prefixes of the
    // riders' clips). Without a stage atlas, frame lists come from the whole store.
    static std::shared_ptr<engine::Texture> textura(std::string_view name);
    static std::vector<std::shared_ptr<engine::Texture>> texturas(std::string_view prefix);
    // The stage whose atlas texturas() reads ("clasico", "terror").
    static void setEscenarioArte(std::string escenario) { escenarioArte_ = std::move(escenario); }

    // Called by the asset loading when the stage art has arrived.
    virtual void onArteComplete() = 0;
    // The specials' art has loaded: the controller is ready and says so with "complete".
    virtual void especialesComplete(double ratio);
    // Starts a new game after the shop.
    virtual void jugarTienda() = 0;
    // Prepares a new game (three launches) and its first launch.
    virtual void jugar() = 0;
    // The pause flag has changed.
    virtual void onPausa() {}
    // The launch board has left the screen.
    virtual void finRound() {}
    virtual void comienzaEspecial() {}
    virtual void terminaEspecial() {}
    // Shakes the screen.
    virtual void golpeEscenario() {}
    // The terror vehicle's slime slide has ended: the stage compares its length with the longest.
    virtual void finResbalonBaba() {}
    // Releases the children, the specials and the stage art, and empties the round's clock.
    virtual void dispose();

    // What the vehicle and the pickups read from the controller.
    double limitepiso = 0;
    double centroy = 0;
    double origeny = 0;
    std::shared_ptr<EscenarioBase> escenario;
    std::shared_ptr<BarraGasolina> barraGas;
    std::shared_ptr<engine::Sprite> especialContent;

protected:
    VoltEscenario();

private:
    static VoltEscenario* actual_;
    static std::string escenarioArte_;
};

} // namespace volt
