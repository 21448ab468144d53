/*
 * Sets the group's starting pose first and then builds one tween that brings scale and rotation
 * back to rest together.
 */
#include "voltTilin/displayUtil/EntradaGiro.h"

#include "engine/animation/Transitions.h"
#include "engine/platform/App.h"

#include <numbers>

namespace volt {

void EntradaGiro::entra(const engine::SpritePtr& grupo, float ancho, float alto, float x, float y,
                        std::function<void()> alTerminar) {
    // With the pivot at half the size, (x, y) is where the centre lands: a 400 x 200 group turns
    // about its own point (200, 100).
    grupo->setPivot(ancho / 2, alto / 2);
    grupo->setPosition(x, y);
    auto* app = engine::App::current();
    if (!app) {
        grupo->setScale(1);
        grupo->setRotation(0);
        return;
    }
    grupo->setScale(2);
    grupo->setRotation(float(45 * std::numbers::pi / 180));
    auto* g = grupo.get();
    auto tw = app->juggler().tween(g, kSegundos, engine::Transitions::easeOut);
    tw->animate([g] { return g->scaleX(); }, [g](float v) { g->setScale(v); }, 1);
    tw->animate([g] { return g->rotation(); }, [g](float v) { g->setRotation(v); }, 0);
    // The lambdas hold a bare pointer and do not keep the group alive; only the guard receives the
    // group itself.
    tw->setGuard(grupo);
    if (alTerminar) tw->setOnComplete(std::move(alTerminar));
}

} // namespace volt
