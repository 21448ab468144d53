#include "voltTilin/ControlTeclado.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/platform/App.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/BotonSprite.h"
#include "voltTilin/displayUtil/EscenarioBoton.h"
#include "voltTilin/displayUtil/ScrollUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace volt {

namespace {
constexpr float kMargenAnillo = 6, kGrosorOscuro = 7, kGrosorClaro = 3;
constexpr std::uint32_t kOscuro = 0x3A2206, kClaro = 0xFFEDC5;

bool esBoton(engine::DisplayObject& o) {
    if (dynamic_cast<Boton*>(&o)) return true;
    if (auto* s = dynamic_cast<BotonSprite*>(&o)) return s->enabled();
    auto* carta = dynamic_cast<EscenarioBoton*>(&o);
    return carta && carta->enabled();
}

void recoge(engine::DisplayObject& o, std::vector<engine::DisplayObject*>& out) {
    if (!o.visible() || !o.touchable() || o.alpha() <= 0) return;
    if (esBoton(o)) {
        out.push_back(&o);
        return;
    }
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) recoge(*c->getChildAt(i), out);
}

engine::Point centro(engine::DisplayObject& o) {
    const engine::Rectangle r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}
} // namespace

ControlTeclado::ControlTeclado(engine::App& app, Enlaces enlaces) : app_(app), enlaces_(std::move(enlaces)) {
    botones_.reserve(32);
    punteros_ = app_.pointerPresses();
}

// The ring stays with the stage, which may be emptying itself right now: it is not touched here.
ControlTeclado::~ControlTeclado() = default;

bool ControlTeclado::esDedo(int k) { return k == engine::KeyCode::SPACE || k == engine::KeyCode::ENTER; }

void ControlTeclado::botones(engine::DisplayObject& raiz, std::vector<engine::DisplayObject*>& out) {
    out.clear();
    recoge(raiz, out);
    // Rows: buttons whose tops are within half the smaller height of each other share one. An
    // insertion sort: a handful of buttons, and nothing to allocate once a frame.
    auto antes = [](engine::DisplayObject* a, engine::DisplayObject* b) {
        const engine::Rectangle ra = a->getBounds(nullptr), rb = b->getBounds(nullptr);
        const float fila = std::min(ra.height, rb.height) / 2;
        if (std::fabs(ra.y - rb.y) > fila) return ra.y < rb.y;
        return ra.x < rb.x;
    };
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && antes(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

engine::DisplayObject* ControlTeclado::vecino(const std::vector<engine::DisplayObject*>& bs,
                                              engine::DisplayObject* actual, int dx, int dy) {
    if (!actual) return bs.empty() ? nullptr : bs.front();
    const engine::Point a = centro(*actual);
    engine::DisplayObject* mejor = actual;
    float mejorCosto = std::numeric_limits<float>::max();
    for (auto* b : bs) {
        if (b == actual) continue;
        const engine::Point p = centro(*b);
        const float ex = p.x - a.x, ey = p.y - a.y;
        const float avance = ex * float(dx) + ey * float(dy);
        if (avance <= 1) continue; // not that way
        const float lado = std::fabs(dx != 0 ? ey : ex);
        const float costo = avance + 2 * lado;
        if (costo < mejorCosto) {
            mejorCosto = costo;
            mejor = b;
        }
    }
    return mejor;
}

bool ControlTeclado::enAmbito(engine::DisplayObject* b) {
    return b && std::find(botones_.begin(), botones_.end(), b) != botones_.end();
}

bool ControlTeclado::tecla(int k, bool down, bool repeat) {
    using namespace engine::KeyCode;
    const bool flecha = k == LEFT || k == RIGHT || k == UP || k == DOWN || k == TAB;
    if (!esDedo(k) && !flecha && k != dedo_) return false;
    if (!down) {
        if (k == dedo_) suelta(k);
        return true;
    }
    if (repeat && !flecha) return true; // a held key is one long press
    const bool mostraba = activo_ && enfocado();
    activo_ = true;
    punteros_ = app_.pointerPresses();
    if (flecha) navega(k);
    else pulsa(k, mostraba);
    return true;
}

void ControlTeclado::pulsa(int k, bool mostrabaAnillo) {
    if (dedo_ != 0) return;
    mira();
    auto* b = enfocado();
    if (!enAmbito(b)) b = nullptr;
    if (listos()) {
        if (!b) b = botones_.front();
        if (!mostrabaAnillo || b != enfocado()) {
            // The first key on a screen of buttons shows which one it would press.
            enfoca(b);
            return;
        }
    } else {
        b = nullptr; // buttons that just came (a board falling in) are not pressed by a tap meant for a popup
    }
    if (b) {
        const engine::Point c = centro(*b);
        dedo_ = k;
        app_.injectTouchOn(b->sharedThis(), engine::TouchPhase::Began, c.x, c.y, kToque);
        return;
    }
    auto pantalla = enlaces_.pantalla ? enlaces_.pantalla() : nullptr;
    if (!pantalla) return;
    dedo_ = k;
    app_.injectTouchOn(pantalla, engine::TouchPhase::Began, app_.stage().stageWidth() / 2,
                       app_.stage().stageHeight() / 2, kToque);
}

void ControlTeclado::suelta(int) {
    dedo_ = 0;
    // The touch ends where it began, on what it began on (the application keeps its target).
    auto* b = enfocado();
    const engine::Point c = b && b->stage() ? centro(*b)
                                            : engine::Point{app_.stage().stageWidth() / 2, app_.stage().stageHeight() / 2};
    app_.injectTouch(engine::TouchPhase::Ended, c.x, c.y, kToque);
}

void ControlTeclado::mira() {
    engine::DisplayObject* ambito = enlaces_.ambito ? enlaces_.ambito() : nullptr;
    botones_.clear();
    if (ambito) botones(*ambito, botones_);
    // Buttons that are still moving (a board falling in) have not settled either.
    const engine::Point primero = botones_.empty() ? engine::Point{} : centro(*botones_.front());
    if (ambito != ambitoVisto_ || botones_.empty() || std::fabs(primero.x - primeroVisto_.x) > 0.5f ||
        std::fabs(primero.y - primeroVisto_.y) > 0.5f)
        cuadrosConBotones_ = 0;
    ambitoVisto_ = ambito;
    primeroVisto_ = primero;
}

bool ControlTeclado::listos() const { return !botones_.empty() && cuadrosConBotones_ >= kCuadrosAsentado; }

void ControlTeclado::navega(int k) {
    mira();
    if (botones_.empty()) return;
    auto* actual = enfocado();
    if (!enAmbito(actual)) {
        enfoca(botones_.front());
        return;
    }
    using namespace engine::KeyCode;
    if (k == TAB) {
        auto it = std::find(botones_.begin(), botones_.end(), actual);
        enfoca(++it == botones_.end() ? botones_.front() : *it);
        return;
    }
    const int dx = k == LEFT ? -1 : k == RIGHT ? 1 : 0;
    const int dy = k == UP ? -1 : k == DOWN ? 1 : 0;
    enfoca(vecino(botones_, actual, dx, dy));
}

void ControlTeclado::enfoca(engine::DisplayObject* b) {
    enfocado_ = b ? std::weak_ptr<engine::DisplayObject>(b->sharedThis()) : std::weak_ptr<engine::DisplayObject>();
    // A button half off a scrolling strip comes into view; that move is ours, not buttons still
    // settling, so the next key presses it at once.
    if (b && ScrollUtil::muestra(*b) && !botones_.empty()) primeroVisto_ = centro(*botones_.front());
    colocaAnillo();
}

void ControlTeclado::actualiza() {
    if (app_.pointerPresses() != punteros_) {
        // The mouse has the turn: no ring, no choice, until the next key.
        punteros_ = app_.pointerPresses();
        activo_ = false;
        enfocado_.reset();
    }
    mira();
    if (!botones_.empty() && cuadrosConBotones_ < kCuadrosAsentado) ++cuadrosConBotones_;
    if (!activo_) {
        quitaAnillo();
        return;
    }
    auto* b = enfocado();
    // A button that went away (its screen closed, the board left) gives the choice to the first
    // button of what is there now: a new screen of buttons offers its first one at once.
    if (b && !enAmbito(b)) b = nullptr;
    if (!b && dedo_ == 0 && listos()) b = botones_.front();
    enfocado_ = b ? std::weak_ptr<engine::DisplayObject>(b->sharedThis()) : std::weak_ptr<engine::DisplayObject>();
    colocaAnillo();
}

void ControlTeclado::colocaAnillo() {
    auto* b = enfocado();
    if (!b || !b->stage() || !activo_) {
        quitaAnillo();
        return;
    }
    if (!anillo_) {
        anillo_ = engine::Sprite::create();
        anillo_->setTouchable(false);
        for (int capa = 0; capa < 2; ++capa)
            for (int lado = 0; lado < 4; ++lado) anillo_->addChild(engine::Quad::create(1, 1, capa == 0 ? kOscuro : kClaro));
    }
    if (anillo_->parent() != &app_.stage() || app_.stage().getChildAt(-1) != anillo_.get()) app_.stage().addChild(anillo_);
    const engine::Rectangle r = b->getBounds(nullptr);
    for (int capa = 0; capa < 2; ++capa) {
        const float g = capa == 0 ? kGrosorOscuro : kGrosorClaro;
        const float m = kMargenAnillo - (capa == 0 ? 0 : (kGrosorOscuro - kGrosorClaro) / 2);
        const float x0 = r.x - m, y0 = r.y - m, w = r.width + 2 * m, h = r.height + 2 * m;
        const engine::Rectangle lados[4] = {{x0, y0, w, g}, {x0, y0 + h - g, w, g}, {x0, y0, g, h}, {x0 + w - g, y0, g, h}};
        for (int lado = 0; lado < 4; ++lado) {
            auto* q = anillo_->getChildAt(capa * 4 + lado);
            q->setPosition(lados[lado].x, lados[lado].y);
            q->setWidth(lados[lado].width);
            q->setHeight(lados[lado].height);
        }
    }
}

void ControlTeclado::quitaAnillo() {
    if (anillo_ && anillo_->parent()) anillo_->removeFromParent();
}

} // namespace volt
