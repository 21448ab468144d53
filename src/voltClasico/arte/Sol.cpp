/*
 * Shows one picture at a time, the sun or the moon, and moves it according to the shared day step
 * EscenarioBase::indexDia. cambiaDia reads that step, shows a picture if one is due and passes its
 * target to mueve, which tweens it or, without a juggler, places it at once. A move may name a
 * follow-up that termina runs at its end; this is how the setting sun gives way to the moon. The
 * steps after the sun's entry look at sol_ first, since it records what is on show.
 */
#include "voltClasico/arte/Sol.h"

#include "voltEscenario/arte/EscenarioBase.h"

namespace volt {

std::shared_ptr<Sol> Sol::create(const EscenarioContexto& ctx) {
    auto s = std::shared_ptr<Sol>(new Sol());
    s->ancho_ = ctx.ancho;
    s->alto_ = ctx.alto;
    s->juggler_ = ctx.juggler;
    // The two pictures, made once and shown in turn.
    if (auto t = ctx.tex("sol")) s->imgSol_ = engine::Image::create(t);
    if (auto t = ctx.tex("luna")) s->imgLuna_ = engine::Image::create(t);
    s->reserveChildren(1);
    return s;
}

void Sol::quita() {
    if (!sol_) return;
    // A tween left running would go on moving the picture and could still run its follow-up, such
    // as bringing out the moon after a reset.
    if (juggler_) juggler_->removeTweens(sol_.get());
    sol_->removeFromParent();
    sol_.reset();
}

void Sol::reset() { quita(); }

// img must not refer to sol_ itself: quita empties sol_ before img is read. The callers pass
// imgSol_ or imgLuna_.
void Sol::muestra(const engine::ImagePtr& img, float x, float y, float alpha) {
    quita();
    sol_ = img;
    sol_->setPosition(x, y);
    sol_->setAlpha(alpha);
    addChild(sol_);
}

void Sol::mueve(float x, float y, float alpha, double segundos, Despues despues) {
    if (!sol_) return;
    if (!juggler_) {
        sol_->setPosition(x, y);
        sol_->setAlpha(alpha);
        // The follow-up runs inside this call, so at step 4 the moon is already in its final place
        // when cambiaDia returns.
        termina(despues);
        return;
    }
    // The shown picture is held by the layer while its tween runs (quita takes the tween off with
    // it), and the tween is guarded by the layer: plain pointers are held without allocating.
    engine::Image* img = sol_.get();
    // A new move replaces the one under way, follow-up included, and starts from wherever the
    // picture has got to.
    juggler_->removeTweens(img);
    std::weak_ptr<Sol> self = std::static_pointer_cast<Sol>(sharedThis());
    auto& t = *juggler_->tween(img, segundos, engine::Transitions::linear);
    t.animate([img] { return img->x(); }, [img](float v) { img->setX(v); }, x)
        .animate([img] { return img->y(); }, [img](float v) { img->setY(v); }, y)
        .animate([img] { return img->alpha(); }, [img](float v) { img->setAlpha(v); }, alpha)
        .setGuard(self);
    if (despues != Despues::Nada) t.setOnComplete([this, despues] { termina(despues); });
}

void Sol::termina(Despues despues) {
    if (despues == Despues::SaleLuna) saleLuna();
    else if (despues == Despues::Quita) quita();
}

void Sol::saleLuna() {
    if (!imgLuna_) {
        quita();
        return;
    }
    // Starts transparent at the right edge: with ancho_ 1000, x goes from 1000 to 700 while y goes
    // from 50 to -50.
    muestra(imgLuna_, ancho_, 50, 0);
    mueve(ancho_ - 300, -50, 1, 0.5);
}

void Sol::cambiaDia() {
    switch (EscenarioBase::indexDia) {
    case 2:
        if (!imgSol_) return;
        muestra(imgSol_, (ancho_ - imgSol_->width()) / 2, alto_ - 800, 0);
        mueve(sol_->x(), alto_ - 400, 1, 1);
        break;
    case 3:
        if (sol_ && !esLuna()) mueve(sol_->x(), alto_ - 300, 1, 1);
        break;
    case 4:
        if (sol_ && !esLuna()) {
            mueve(sol_->x(), alto_ - 200, 0, 0.5, Despues::SaleLuna);
        } else if (!sol_) {
            // Without a sun to set, the moon comes out directly. If the moon is already shown,
            // neither branch runs.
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
            mueve(-100, alto_, 0, 1, Despues::Quita);
        }
        break;
    default: // 0, 1: nothing
        break;
    }
}

} // namespace volt
