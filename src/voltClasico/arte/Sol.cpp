/*
 * Shows one image at most, the sun or the moon, and at each call of cambiaDia picks its next move
 * from EscenarioBase::indexDia. sol_ holds whichever image is shown and luna_ matches it only when
 * that is the moon, which is what esLuna tests. The moon normally comes out from the callback that
 * ends the sun's fade at step 4.
 */
#include "voltClasico/arte/Sol.h"

#include "voltEscenario/arte/EscenarioBase.h"

namespace volt {

std::shared_ptr<Sol> Sol::create(const EscenarioContexto& ctx) {
    auto s = std::shared_ptr<Sol>(new Sol());
    s->ancho_ = ctx.ancho;
    s->alto_ = ctx.alto;
    s->juggler_ = ctx.juggler;
    s->texSol_ = ctx.tex("sol");
    s->texLuna_ = ctx.tex("luna");
    return s;
}

void Sol::quita() {
    if (!sol_) return;
    // The tweens go first, while sol_ still gives the pointer they are looked up by.
    if (juggler_) juggler_->removeTweens(sol_.get());
    sol_->removeFromParent();
    sol_.reset();
    luna_.reset();
}

void Sol::reset() { quita(); }

void Sol::muestra(const engine::ImagePtr& img, float x, float y, float alpha) {
    quita();
    sol_ = img;
    sol_->setPosition(x, y);
    sol_->setAlpha(alpha);
    addChild(sol_);
}

void Sol::mueve(float x, float y, float alpha, double segundos, std::function<void()> fin) {
    if (!sol_) return;
    auto img = sol_;
    // Without a clock the image jumps to its goal and `fin` runs before mueve returns, so the day
    // steps still follow each other.
    if (!juggler_) {
        img->setPosition(x, y);
        img->setAlpha(alpha);
        if (fin) fin();
        return;
    }
    // A move replaces the one under way; two tweens would otherwise write the same position and
    // alpha.
    juggler_->removeTweens(img.get());
    std::weak_ptr<Sol> self = std::static_pointer_cast<Sol>(sharedThis());
    auto& t = *juggler_->tween(img.get(), segundos, engine::Transitions::linear);
    t.animate([img] { return img->x(); }, [img](float v) { img->setX(v); }, x)
        .animate([img] { return img->y(); }, [img](float v) { img->setY(v); }, y)
        .animate([img] { return img->alpha(); }, [img](float v) { img->setAlpha(v); }, alpha)
        .setGuard(self);
    if (fin) t.setOnComplete(std::move(fin));
}

void Sol::saleLuna() {
    if (!texLuna_) {
        quita();
        return;
    }
    auto luna = engine::Image::create(texLuna_);
    muestra(luna, ancho_, 50, 0);
    // Set only after muestra, because muestra calls quita, which clears luna_.
    luna_ = luna;
    mueve(ancho_ - 300, -50, 1, 0.5);
}

void Sol::cambiaDia() {
    std::weak_ptr<Sol> self = std::static_pointer_cast<Sol>(sharedThis());
    switch (EscenarioBase::indexDia) {
    case 2:
        if (!texSol_) return;
        {
            auto sol = engine::Image::create(texSol_);
            muestra(sol, (ancho_ - sol->width()) / 2, alto_ - 800, 0);
        }
        // Passing the present x keeps the sun in its column: only height and alpha change.
        mueve(sol_->x(), alto_ - 400, 1, 1);
        break;
    case 3:
        if (sol_ && !esLuna()) mueve(sol_->x(), alto_ - 300, 1, 1);
        break;
    case 4:
        if (sol_ && !esLuna()) {
            // The callback holds a weak pointer, so a pending fade does not keep the layer alive.
            mueve(sol_->x(), alto_ - 200, 0, 0.5, [self] {
                if (auto s = self.lock()) s->saleLuna();
            });
        } else if (!sol_) {
            // With no sun on show the moon comes out at once; a moon already out is left alone.
            saleLuna();
        }
        break;
    case 5:
        if (esLuna()) mueve((ancho_ - sol_->width()) / 2, (alto_ - sol_->height()) / 2, 0.75f, 1);
        break;
    case 6:
        if (esLuna()) mueve(-50, alto_ - sol_->height(), 0.5f, 1);
        break;
    case 7:
        if (esLuna()) {
            mueve(-100, alto_, 0, 1, [self] {
                if (auto s = self.lock()) s->quita();
            });
        }
        break;
    default: // 0, 1: nothing
        break;
    }
}

} // namespace volt
