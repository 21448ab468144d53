#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"

namespace volt {

// A piece of a set piece built ahead and shown again: put back as a freshly made one stands, at
// (0, 0), unscaled, unturned, unskewed, opaque and shown, and drawn there at once rather than moving
// there. Pivot and size are the piece's own.
inline void repon(engine::DisplayObject& o) {
    o.jumped();
    o.setPosition(0, 0);
    o.setScale(1);
    o.setRotation(0);
    o.setSkewX(0);
    o.setSkewY(0);
    o.setAlpha(1);
    o.setVisible(true);
}

// A frame animation also back at its first frame, looping and playing, as made.
inline void repon(engine::MovieClip& c) {
    repon(static_cast<engine::DisplayObject&>(c));
    c.setLoop(true);
    c.setCurrentFrame(0);
    c.play();
}

// Takes pieces off whatever holds them (the set-piece layer, a group); the pieces are kept.
template <class... P>
void despega(const P&... piezas) {
    ((piezas ? piezas->removeFromParent() : void()), ...);
}

} // namespace volt
