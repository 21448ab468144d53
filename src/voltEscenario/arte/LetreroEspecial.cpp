/*
 * Keeps a blinking picture and a pointer at the screen's edge while their target lies outside the
 * limits. construye derives the limits from the screen size and puts the clip on the shared
 * juggler, which the destructor takes it off again. Each actualiza call then recomputes position,
 * angle and visibility from the target alone.
 */
#include "voltEscenario/arte/LetreroEspecial.h"

#include "VoltMain.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>
#include <cmath>

namespace volt {

namespace {
constexpr double kPi = 3.141592653589793;
}

std::shared_ptr<LetreroEspecial> LetreroEspecial::create() {
    auto l = std::shared_ptr<LetreroEspecial>(new LetreroEspecial());
    l->construye();
    return l;
}

void LetreroEspecial::construye() {
    lright = VoltMain::screenWidth - 30;
    lup = 30;
    ldown = VoltMain::screenHeight - 30;

    flecha_ = engine::Image::create(VoltEscenario::textura("flecha_especial"));
    flecha_->setPivot(72, 15);
    addChild(flecha_);

    // The empty frame twice: the first one is the special's picture, so the sign blinks.
    letrero_ = engine::MovieClip::create(VoltEscenario::texturas("ee_empty"), 4);
    letrero_->addFrame(VoltEscenario::textura("ee_empty"));
    letrero_->setPivot(30, 30);
    addChild(letrero_);
    VoltEscenario::juggler().add(letrero_);
    setVisible(false);
}

LetreroEspecial::~LetreroEspecial() {
    if (letrero_) VoltEscenario::juggler().remove(letrero_);
}

void LetreroEspecial::changeFoto(std::shared_ptr<engine::Texture> t) {
    if (letrero_->numFrames() > 0) letrero_->setFrameTexture(0, std::move(t));
}

void LetreroEspecial::actualiza(double ex, double ey) {
    const double sx = std::min(ex, double(lright));
    // There is no left limit, so ddx below is never negative and the angle stays within a quarter
    // turn up or down.
    const double sy = std::clamp(ey, double(lup), double(ldown));
    setPosition(float(sx), float(sy));
    const double ddx = ex - sx, ddy = ey - sy;
    // With ddx 250 and ddy -250 the pointer turns -45 degrees; ddx 0 is handled apart to avoid
    // dividing by zero.
    double r = ddx == 0 ? kPi / 2 : std::atan(std::abs(ddy) / ddx);
    if (ddy < 0) r = -r;
    flecha_->setRotation(float(r));
    setVisible(sx != ex || sy != ey);
}

} // namespace volt
