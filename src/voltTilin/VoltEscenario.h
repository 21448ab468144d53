#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>

namespace volt {

// The base of the two stage round controllers. It lives from the start of a game on a stage to
// the return to the menu and plays any number of games. Its constructor starts loading the stage
// art; when everything is built it dispatches "complete" on itself.
class VoltEscenario : public engine::Sprite, public PantallaBase {
public:
    ~VoltEscenario() override = default;

    // The round's tween clock: every animation, tween and delayed call of a game runs on it.
    static engine::Juggler& juggler();

    // Prepares a new game (three launches) and its first launch.
    virtual void jugar() = 0;
    // Starts a new game after the shop.
    virtual void jugarTienda() = 0;
    // Called by the asset loading when the stage art has arrived.
    virtual void onArteComplete() = 0;
    // Releases the specials and the stage art.
    virtual void dispose() = 0;

protected:
    VoltEscenario() = default;
};

} // namespace volt
