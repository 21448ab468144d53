#pragma once

// What the tests of the specials read off a set-piece layer: its objects, and a description of
// each for comparing one frame with another.

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "util/UtilEspecial.h"

#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace volt::test {

// Every object below `o`, a parent before its children, but the shared white rectangle, which
// outlives every scene.
inline void juntaEscena(const engine::DisplayObjectContainer& o, std::vector<engine::DisplayObjectPtr>& out) {
    for (const auto& c : o.children()) {
        if (c == UtilEspecial::getFade()) continue;
        out.push_back(c);
        if (auto* g = dynamic_cast<const engine::DisplayObjectContainer*>(c.get())) juntaEscena(*g, out);
    }
}

// One line for every object below `o` with what it draws: depth, kind, place, pivot, scale, turn,
// skew, alpha, visibility, size, picture, the frame, play and time of a clip, text and clipping.
inline void describeEscena(const engine::DisplayObjectContainer& o, std::vector<std::string>& out, int nivel = 0) {
    for (const auto& c : o.children()) {
        const engine::DisplayObject& pieza = *c;
        std::ostringstream l;
        l << nivel << ' ' << typeid(pieza).name() << ' ' << c->x() << ',' << c->y() << " p" << c->pivotX() << ','
          << c->pivotY() << " s" << c->scaleX() << ',' << c->scaleY() << " r" << c->rotation() << " k" << c->skewX()
          << ',' << c->skewY() << " a" << c->alpha() << (c->visible() ? " v" : " h") << " w" << c->width() << ','
          << c->height();
        // The picture by what it draws: its sheet and the region of it.
        if (auto* i = dynamic_cast<const engine::Image*>(c.get()); i && i->texture()) {
            const auto& t = *i->texture();
            const auto& r = t.pixelRegion();
            l << " t" << t.root().get() << ':' << r.x << ',' << r.y << ',' << r.width << ',' << r.height;
        }
        if (auto* m = dynamic_cast<const engine::MovieClip*>(c.get()))
            l << " f" << m->currentFrame() << (m->isPlaying() ? " playing " : " paused ") << m->currentTime();
        if (auto* t = dynamic_cast<const engine::TextField*>(c.get())) l << " \"" << t->text() << '"';
        if (auto* g = dynamic_cast<const engine::Sprite*>(c.get())) {
            const auto& r = g->clipRect();
            l << " c" << r.x << ',' << r.y << ',' << r.width << ',' << r.height;
        }
        out.push_back(l.str());
        if (auto* g = dynamic_cast<const engine::DisplayObjectContainer*>(c.get())) describeEscena(*g, out, nivel + 1);
    }
}

} // namespace volt::test
