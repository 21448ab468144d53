#pragma once

#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObject.h"

#include <functional>
#include <memory>

namespace volt {

// A tween of a display object's properties on the round's clock, keyed by the object (so
// Juggler::removeTweens(object) takes it away) and guarded by it (it stops touching an object that
// is gone). The set pieces of the specials write their timelines with it:
//
//     Anima(carro, 1, Transitions::easeOut).x(330).retraso(1);
class Anima {
public:
    Anima(const engine::DisplayObjectPtr& objeto, double segundos,
          engine::Transition curva = engine::Transitions::linear);

    Anima& x(float v);
    Anima& y(float v);
    Anima& escala(float v);
    Anima& escalaX(float v);
    Anima& escalaY(float v);
    // Rotation and horizontal skew in degrees, as the set pieces give them.
    Anima& grados(float v);
    Anima& skewX(float v);
    Anima& alpha(float v);
    Anima& retraso(double segundos);
    Anima& alTerminar(std::function<void()> f);
    // Cycles; 0 repeats for ever.
    Anima& repite(int veces);

    const std::shared_ptr<engine::Tween>& tween() const { return tween_; }

private:
    engine::DisplayObject* o_;
    std::shared_ptr<engine::Tween> tween_;
};

// Degrees to the display's radians.
constexpr float radianes(double grados) { return float(grados * 3.14159265358979323846 / 180.0); }

} // namespace volt
