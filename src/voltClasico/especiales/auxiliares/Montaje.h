#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"

#include <cstddef>
#include <memory>
#include <vector>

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

// A group of `n` pieces made by `crea(i)`, each held by the group and, in order, by `lista` (for
// starting and moving them); the list keeps room for them all.
template <class P, class F>
engine::SpritePtr grupo(std::size_t n, std::vector<std::shared_ptr<P>>& lista, F&& crea) {
    auto g = engine::Sprite::create();
    lista.clear();
    lista.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<P> p = crea(i);
        g->addChild(p);
        lista.push_back(std::move(p));
    }
    return g;
}

// Takes pieces off whatever holds them (the set-piece layer, a group); the pieces are kept.
template <class... P>
void despega(const P&... piezas) {
    ((piezas ? piezas->removeFromParent() : void()), ...);
}

} // namespace volt
