/*
 * Assembles the aiming arrow from a fixed post and a rotating sprite that carries the head, the
 * force strip and the charge clip. The angle goes through setInclinacion and finInclinacion, the
 * force through setFuerza, and explota plays the clip on the shared juggler. reset undoes all of
 * these and also sets the initial state at the end of construye.
 */
#include "voltEscenario/arte/Flecha.h"

#include "voltTilin/VoltEscenario.h"

#include <cmath>

namespace volt {

namespace {
constexpr double kGrado = 3.141592653589793 / 180;
}

std::shared_ptr<Flecha> Flecha::create() {
    auto f = std::shared_ptr<Flecha>(new Flecha());
    f->construye();
    return f;
}

void Flecha::construye() {
    tipo = "deco";
    palo_ = engine::Image::create(VoltEscenario::textura("flechaPalo"));
    palo_->setPivot(46, 104);
    addChild(palo_);

    flecha_ = engine::Sprite::create();
    flecha_->setPivot(25, 34);
    flecha_->setPosition(-18, -105);
    addChild(flecha_);

    flechaI_ = engine::Image::create(VoltEscenario::textura("flechaFlecha"));
    flecha_->addChild(flechaI_);
    flechaP_ = engine::Image::create(VoltEscenario::textura("flecha_explota0001"));
    flechaP_->setPivotY(19);
    flecha_->addChild(flechaP_);
    flechaE_ = engine::MovieClip::create(VoltEscenario::texturas("flecha_explota"), 25);
    flechaE_->setPivotY(19);
    flechaE_->setLoop(false);
    reset();
}

void Flecha::reset() {
    auto& j = VoltEscenario::juggler();
    // A spin still running would overwrite the rotation set below.
    if (tween_) j.remove(tween_);
    tween_.reset();
    flecha_->setRotation(float(90 * kGrado));
    flechaI_->setVisible(true);
    flechaP_->setVisible(false);
    flechaP_->setCrop(1, 1);
    flechaP_->setScaleX(1);
    flechaE_->stop();
    flechaE_->removeFromParent();
    j.remove(flechaE_);
}

void Flecha::setInclinacion(double grados) { flecha_->setRotation(float(grados * kGrado)); }

void Flecha::finInclinacion() {
    auto& j = VoltEscenario::juggler();
    if (tween_) j.remove(tween_);
    // The target of -630 degrees is 90 minus two full turns, so the head spins backwards and
    // settles straight down.
    tween_ = j.tween(flecha_.get(), 2.0, "easeOutElastic");
    auto* head = flecha_.get();
    // The head's own rotation is kept in -pi..pi, so the spin is tweened on a plain angle.
    auto angulo = std::make_shared<float>(head->rotation());
    tween_->animate([angulo] { return *angulo; },
                    [angulo, head](float v) {
                        *angulo = v;
                        head->setRotation(v);
                    },
                    float(-630 * kGrado));
    // The setter uses a raw pointer to the head, so the tween is guarded by the head's lifetime.
    tween_->setGuard(std::weak_ptr<void>(std::static_pointer_cast<void>(flecha_)));
}

void Flecha::setFuerza(double n) {
    // A force of 40 crops the strip to half and scales it to 0.5.
    if (n < 80) {
        // The strip is cut, not squeezed: texture coordinates and width shrink together.
        flechaP_->setCrop(float(n / 80), 1);
        flechaP_->setScaleX(float(n / 80));
        flechaP_->setVisible(true);
    } else if (n == 80) {
        flechaI_->setVisible(false);
        flechaP_->setVisible(false);
        flecha_->addChild(flechaE_);
        flechaE_->stop();
    } else {
        if (!flechaE_->parent()) flecha_->addChild(flechaE_);
        // Each 5 units of force move the clip one frame: 80 to 84 show frame 0, 105 asks for frame
        // 5. Past the last frame the clip stays where it is.
        const int f = int((n - 80) / 5);
        if (f < flechaE_->numFrames()) flechaE_->setCurrentFrame(f);
    }
}

void Flecha::explota() {
    auto& j = VoltEscenario::juggler();
    // The clip needs the juggler to advance; the check avoids adding it twice when explota is
    // called again.
    if (!j.contains(flechaE_)) j.add(flechaE_);
    flechaE_->play();
}

} // namespace volt
