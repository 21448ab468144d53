/*
 * Moves one display object along one axis from touch input, with all tracking kept in a single
 * static record. Attaching detaches the previous target, measures the limit and registers the
 * listeners. Touch moves then shift the target and record the latest movement, which the release
 * turns into a bounce or a fling. Position helpers read the axis from the shared record, so the
 * old target's tweens must go before the axis changes.
 */
#include "voltTilin/displayUtil/ScrollUtil.h"

#include "VoltMain.h"
#include "engine/animation/Transitions.h"
#include "engine/platform/App.h"

#include <algorithm>

namespace volt {

namespace {

// The target is held weakly, so scrolling never keeps a list alive. The listener ids belong to
// that target, and distancia and tiempo describe its last recorded movement.
struct Estado {
    std::weak_ptr<engine::DisplayObject> target;
    engine::ListenerId touch = 0, removed = 0;
    bool horizontal = false;
    float limite = 0;
    float ultimaPos = 0;
    double ultimoTiempo = 0;
    float distancia = 0;
    double tiempo = 0;
    int multiplicador = 0;
};

Estado& estado() {
    static Estado e;
    return e;
}

// Position along the scrolling axis.
float pos(const engine::DisplayObject& t) { return estado().horizontal ? t.x() : t.y(); }
void setPos(engine::DisplayObject& t, float v) {
    if (estado().horizontal) t.setX(v);
    else t.setY(v);
}
float pantalla() { return float(estado().horizontal ? VoltMain::screenWidth : VoltMain::screenHeight); }

engine::Juggler* reloj() {
    auto* app = engine::App::current();
    return app ? &app->juggler() : nullptr;
}

// Tweens the target's position to `destino`; `luego` runs when the tween ends.
void mueve(const engine::DisplayObjectPtr& t, float destino, double segundos, engine::Transition curva,
           std::function<void()> luego = {}) {
    // Without an application the move is instant and luego runs within this call, so a fling past
    // an end still finishes at the limit.
    auto* j = reloj();
    if (!j) {
        setPos(*t, destino);
        if (luego) luego();
        return;
    }
    std::weak_ptr<engine::DisplayObject> w = t;
    auto* raw = t.get();
    auto tw = j->tween(raw, segundos, std::move(curva));
    tw->animate([raw] { return pos(*raw); }, [raw](float v) { setPos(*raw, v); }, destino);
    tw->setGuard(w);
    if (luego) tw->setOnComplete(std::move(luego));
}

} // namespace

void ScrollUtil::addScroll(const engine::DisplayObjectPtr& target) { agrega(target, false); }
void ScrollUtil::addVerticalScroll(const engine::DisplayObjectPtr& target) { agrega(target, true); }
void ScrollUtil::removeScroll() { quita(); }
void ScrollUtil::removeVerticalScroll() { quita(); }

engine::DisplayObjectPtr ScrollUtil::target() { return estado().target.lock(); }
float ScrollUtil::limite() { return estado().limite; }
int ScrollUtil::multiplicador() { return estado().multiplicador; }

void ScrollUtil::agrega(const engine::DisplayObjectPtr& t, bool horizontal) {
    // Must come first: it needs the old target and its listener ids, which the lines below
    // overwrite.
    quita();
    if (!t) return;
    auto& s = estado();
    s.target = t;
    s.horizontal = horizontal;
    const float tam = horizontal ? t->width() : t->height();
    // Measured once, here: on a 600-point screen a 2000-point list gets -1400, and a 500-point
    // list gets 0 and rests only at 0. A list that changes size later keeps the old limit until it
    // is added again.
    s.limite = std::min(0.0f, pantalla() - tam);
    s.distancia = 0;
    s.tiempo = 0;
    s.touch = t->addEventListener(engine::Event::TOUCH,
                                  [](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
    s.removed = t->addEventListener(engine::Event::REMOVED_FROM_STAGE, [raw = t.get()](engine::Event& e) {
        // Only the target's own removal ends the scrolling. The raw pointer is compared, never
        // dereferenced.
        if (e.target() == raw) quita();
    });
}

void ScrollUtil::quita() {
    auto& s = estado();
    if (auto t = s.target.lock()) {
        t->removeEventListener(engine::Event::TOUCH, s.touch);
        t->removeEventListener(engine::Event::REMOVED_FROM_STAGE, s.removed);
        if (auto* j = reloj()) j->removeTweens(t.get());
    }
    s.target.reset();
    s.touch = s.removed = 0;
}

void ScrollUtil::onTouch(engine::TouchEvent& e) {
    auto& s = estado();
    auto t = s.target.lock();
    if (!t) return;
    const engine::Touch* touch = e.getTouch(t.get());
    if (!touch) return;
    const float dedo = s.horizontal ? touch->globalX : touch->globalY;
    switch (touch->phase) {
    case engine::TouchPhase::Began:
        // A finger put down stops a running bounce or fling, which would otherwise keep writing
        // the position during the drag.
        if (auto* j = reloj()) j->removeTweens(t.get());
        s.ultimaPos = dedo;
        s.ultimoTiempo = touch->timestamp;
        s.distancia = 0;
        s.tiempo = 0;
        break;
    case engine::TouchPhase::Moved: {
        const float previo = s.horizontal ? touch->previousGlobalX : touch->previousGlobalY;
        const float delta = dedo - previo;
        const float p = pos(*t);
        // Judged before the move, so the step that crosses an end is not damped: from -3 a
        // movement of 10 gives 7, and the next 10 gives 9.
        const bool fuera = p > 0 || p < s.limite;
        setPos(*t, p + (fuera ? delta / 5 : delta));
        // A sample with an unchanged position or timestamp is skipped and its movement joins the
        // next one, so the recorded distance and time are never zero after a move is stored.
        if (dedo != s.ultimaPos && touch->timestamp != s.ultimoTiempo) {
            s.distancia = dedo - s.ultimaPos;
            s.tiempo = touch->timestamp - s.ultimoTiempo;
            s.ultimaPos = dedo;
            s.ultimoTiempo = touch->timestamp;
        }
        break;
    }
    case engine::TouchPhase::Ended:
        suelta(t);
        break;
    default:
        break;
    }
}

bool ScrollUtil::muestra(engine::DisplayObject& o) {
    auto& s = estado();
    auto t = s.target.lock();
    if (!t) return false;
    const engine::DisplayObject* p = &o;
    while (p && p != t.get()) p = p->parent();
    if (!p) return false;
    constexpr float kMargen = 20;
    const engine::Rectangle r = o.getBounds(nullptr);
    const float desde = s.horizontal ? r.x : r.y;
    const float hasta = desde + (s.horizontal ? r.width : r.height);
    float corre = 0;
    // The far edge is handled first and the near edge second, so the near edge wins when the
    // object is taller or wider than the screen. On a 600-point screen an object from 700 to 780
    // moves by -200, to 500 to 580.
    if (hasta > pantalla() - kMargen) corre = pantalla() - kMargen - hasta;
    if (desde + corre < kMargen) corre = kMargen - desde;
    const float destino = std::clamp(pos(*t) + corre, s.limite, 0.0f);
    if (destino == pos(*t)) return false;
    if (auto* j = reloj()) j->removeTweens(t.get());
    setPos(*t, destino);
    return true;
}

void ScrollUtil::suelta(const engine::DisplayObjectPtr& t) {
    auto& s = estado();
    const float p = pos(*t);
    if (p > 0) {
        mueve(t, 0, 1, engine::Transitions::easeOutBounce);
    } else if (p < s.limite) {
        mueve(t, s.limite, 1, engine::Transitions::easeOutBounce);
    } else if (s.distancia != 0) {
        const float mitad = pantalla() / 2;
        // Takes the largest multiple that overshoots an end by at most half a screen. With a
        // 600-point screen, limit -1400, position -100 and distance -400, five gives -2100, beyond
        // -1700, so four is used. The list glides to -1700 and then bounces back to -1400 in 0.9
        // seconds.
        int m = 5;
        while (m > 0 && (p + s.distancia * m > mitad || p + s.distancia * m < s.limite - mitad)) --m;
        s.multiplicador = m;
        if (m == 0) return;
        std::weak_ptr<engine::DisplayObject> w = t;
        const double rebote = 0.5 + 0.1 * m;
        mueve(t, p + s.distancia * m, s.tiempo * m * 4, engine::Transitions::easeOut, [w, rebote] {
            auto obj = w.lock();
            if (!obj) return;
            // The limit is looked up when the glide ends, and counts only if this object is still
            // the current target.
            const float lim = estado().target.lock() == obj ? estado().limite : 0;
            const float q = pos(*obj);
            if (q > 0) mueve(obj, 0, rebote, engine::Transitions::easeOutBounce);
            else if (q < lim) mueve(obj, lim, rebote, engine::Transitions::easeOutBounce);
        });
    }
}

} // namespace volt
