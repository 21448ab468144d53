/*
 * Scatters stars at random over the sky and moves the moon to a place chosen by the day step.
 * create builds the layer and puts the moon at step 0; cambiaDia then reads the shared
 * EscenarioBase::indexDia, asks destino for the target and tweens there, or jumps when there is no
 * juggler. Without a moon texture the stars remain and the moon's methods do nothing.
 */
#include "voltTerror/arte/Luna.h"

#include "voltEscenario/arte/EscenarioBase.h"

#include <cmath>

namespace volt {

std::shared_ptr<Luna> Luna::create(const EscenarioContexto& ctx) {
    auto l = std::shared_ptr<Luna>(new Luna());
    l->ancho_ = ctx.ancho;
    l->alto_ = ctx.alto;
    l->juggler_ = ctx.juggler;
    auto star1 = ctx.tex("star1"), star2 = ctx.tex("star2");
    for (int i = 0; i < kEstrellas; ++i) {
        auto tex = ctx.random() < 0.5 ? star1 : star2;
        // Drawn before the texture check, so a star with no texture still uses up its three random
        // numbers.
        const double rx = ctx.random(), ry = ctx.random();
        if (!tex) continue;
        auto star = engine::Image::create(tex);
        star->setPosition(float(std::ceil(rx * ctx.ancho)), float(std::ceil(ry * ctx.alto)));
        l->addChild(star);
        l->estrellas_.push_back(star);
    }
    if (auto tex = ctx.tex("luna")) {
        l->luna_ = engine::Image::create(tex);
        l->addChild(l->luna_);
        l->reset();
    }
    return l;
}

Luna::Posicion Luna::destino(int paso, Posicion actual) const {
    const float W = ancho_, H = alto_;
    const float w = luna_ ? luna_->width() : 0, h = luna_ ? luna_->height() : 0;
    // With W 800, H 600 and a moon 100 by 100, step 1 gives (350, 400). Step 5 keeps the current
    // y, and a step outside 0 to 7 keeps the whole position.
    switch (paso) {
    case 0: return {3 * W / 4 - w / 2, H - 400};
    case 1: return {W / 2 - w / 2, 3 * H / 4 - h / 2};
    case 2: return {W / 4 - w / 2, H / 2 - h / 2};
    case 3: return {-100, H / 4 - h / 2};
    case 4: return {-w / 2 - 50, -h / 2};
    case 5: return {-w, actual.y};
    case 6: return {W - w / 2 - 100, -h / 2 + 100};
    case 7: return {7 * W / 8 - w / 2, H / 2 - h / 2};
    default: return actual;
    }
}

void Luna::reset() {
    if (!luna_) return;
    if (juggler_) juggler_->removeTweens(luna_.get());
    auto p = destino(0, {luna_->x(), luna_->y()});
    luna_->setPosition(p.x, p.y);
}

void Luna::cambiaDia() {
    if (!luna_) return;
    const int paso = EscenarioBase::indexDia;
    if (paso == 6) luna_->setPosition(ancho_, -luna_->height()); // comes back in from the top right
    auto p = destino(paso, {luna_->x(), luna_->y()});
    if (!juggler_) {
        luna_->setPosition(p.x, p.y);
        return;
    }
    // The moon is the layer's for good and its tweens are guarded by the layer: a plain pointer is
    // held without allocating.
    engine::Image* img = luna_.get();
    // An unfinished move from the previous step would compete with the new one.
    juggler_->removeTweens(img);
    std::weak_ptr<Luna> self = std::static_pointer_cast<Luna>(sharedThis());
    const bool xSuave = paso == 6; // step 6 eases x and moves y linearly; every other step the reverse
    // Each axis has its own tween because the two use different transitions.
    juggler_->tween(img, 1.0, xSuave ? engine::Transitions::easeOut : engine::Transitions::linear)
        ->animate([img] { return img->x(); }, [img](float v) { img->setX(v); }, p.x)
        .setGuard(self);
    juggler_->tween(img, 1.0, xSuave ? engine::Transitions::linear : engine::Transitions::easeOut)
        ->animate([img] { return img->y(); }, [img](float v) { img->setY(v); }, p.y)
        .setGuard(self);
}

} // namespace volt
