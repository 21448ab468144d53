#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "moviles/Movil.h"

namespace volt {

// The aiming arrow: a post with a rotating head that shows the angle, then the force as a strip
// that fills up to 80 and a charge clip from 80 to 105 that bursts on an over-force.
class Flecha : public Movil {
public:
    static std::shared_ptr<Flecha> create();

    void reset();
    // Head rotation in degrees (90 straight down, 0 ahead, -90 straight up).
    void setInclinacion(double grados);
    void finInclinacion();
    void setFuerza(double n);
    void explota();

    const engine::SpritePtr& flecha() const { return flecha_; }
    const engine::ImagePtr& flechaI() const { return flechaI_; }
    const engine::ImagePtr& flechaP() const { return flechaP_; }
    const engine::MovieClipPtr& flechaE() const { return flechaE_; }

protected:
    Flecha() = default;

private:
    void construye();

    engine::ImagePtr palo_;
    engine::SpritePtr flecha_;
    engine::ImagePtr flechaI_;
    engine::ImagePtr flechaP_;
    engine::MovieClipPtr flechaE_;
    std::shared_ptr<engine::Tween> tween_;
};

using FlechaPtr = std::shared_ptr<Flecha>;

} // namespace volt
