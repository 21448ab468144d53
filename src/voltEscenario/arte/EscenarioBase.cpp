/*
 * Assembles the scenery layers and moves them at different rates to give depth. construye() must
 * run first, since the movement and reset methods use the layers without checking them; only the
 * shadow and the juggler may be absent. Horizontal steps go to the ground, middle strip and
 * mountains, while vertical steps also reach the sky and space. The shadow is reset separately
 * from the layers, through resetSombra().
 */
#include "voltEscenario/arte/EscenarioBase.h"

namespace volt {

// Static, so it outlives any one scenery: construye() does not set it, reset() does.
int EscenarioBase::indexDia = 0;

EscenarioBase::~EscenarioBase() {
    // The round's clock may outlive the scenery; it must not keep playing the shadow.
    if (juggler_ && sombra_) juggler_->remove(sombra_);
}

void EscenarioBase::construye(const EscenarioContexto& ctx, std::string_view pinos,
                              const EscenarioCielo::Colores& colores, const EscenarioCielo::Colores& colores2,
                              EscenarioSolPtr sol) {
    juggler_ = ctx.juggler;

    espacio_ = EscenarioEspacio::create(ctx.ancho, ctx.alto, ctx.rutaEspacio);
    cielo_ = EscenarioCielo::create(colores, colores2, ctx.ancho, ctx.alto, ctx.juggler);
    // A scenery may pass its own sun or moon; null means the standard one.
    sol_ = sol ? std::move(sol) : EscenarioSol::create();
    montanas_ = EscenarioCapa::create(ctx.tex("montañas"), ctx.ancho, ctx.alto, ctx.scaleFactor, kFactorMontanasX,
                                      kFactorMontanasY);
    pinos_ = EscenarioCapa::create(ctx.tex(pinos), ctx.ancho, ctx.alto, ctx.scaleFactor, kFactorPinosX,
                                   kFactorPinosY);

    // Ground and shadow share this container, so one vertical move carries both.
    pisoAll_ = Movil::create();
    piso_ = EscenarioCapa::create(ctx.tex("pasto"), ctx.ancho, ctx.alto, ctx.scaleFactor, 1, 1);
    pisoAll_->addChild(piso_);
    auto frames = ctx.frames("sombra");
    // Without frames sombra_ stays null, which is why the shadow methods test it.
    if (!frames.empty()) {
        sombra_ = engine::MovieClip::create(frames, kSombraFps);
        sombra_->setLoop(false);
        sombra_->stop();
        sombra_->setPivot(63, 16);
        // View height minus strip height is the strip's top: a 640 view with a 200 strip puts the
        // shadow at 440 + 60 = 500.
        sombra_->setPosition(kSombraX, ctx.alto - piso_->altoTextura() + kSombraSobrePiso);
        pisoAll_->addChild(sombra_);
    }

    // Added back to front, as later children draw over earlier ones.
    addChild(espacio_);
    addChild(cielo_);
    addChild(sol_);
    addChild(montanas_);
    addChild(pinos_);
    addChild(pisoAll_);
}

void EscenarioBase::mueveX(double dx) {
    piso_->mueve(dx);
    pinos_->mueve(dx);
    montanas_->mueve(dx);
}

void EscenarioBase::mueveY(double dy) {
    // The sun is left out and keeps its height. Each layer divides the step by its own factor,
    // which must not be zero: with a factor of 5, a dy of 30 moves it by 6.
    for (Movil* capa : {static_cast<Movil*>(pisoAll_.get()), static_cast<Movil*>(pinos_.get()),
                        static_cast<Movil*>(montanas_.get()), static_cast<Movil*>(cielo_.get()),
                        static_cast<Movil*>(espacio_.get())}) {
        capa->setY(float(capa->y() + dy / capa->factory));
    }
}

void EscenarioBase::centraY() {
    pisoAll_->setY(0);
    pinos_->setY(0);
    montanas_->setY(0);
    cielo_->setY(0);
    espacio_->setY(0);
}

void EscenarioBase::mueveSombra(double dify) {
    // Linear in the height difference: 0 gives half size, 250 gives full size, and -250 shrinks it
    // to nothing.
    if (sombra_) sombra_->setScale(float(dify * 0.002 + 0.5));
}

void EscenarioBase::resetSombra() {
    if (!sombra_) return;
    sombra_->setVisible(true);
    sombra_->setScale(1);
    sombra_->setX(kSombraX);
    sombra_->stop();
    // Off the juggler the clip stays still until golpeSombra() adds it back.
    if (juggler_) juggler_->remove(sombra_);
}

void EscenarioBase::golpeSombra() {
    if (!sombra_) return;
    // stop() rewinds, so a bounce during a running puff restarts it.
    sombra_->stop();
    sombra_->play();
    if (juggler_ && !juggler_->contains(sombra_)) juggler_->add(sombra_);
}

void EscenarioBase::reset() {
    piso_->reset();
    pinos_->reset();
    montanas_->reset();
    centraY();
    cielo_->reset();
    sol_->reset();
    indexDia = 0;
}

void EscenarioBase::cambiaDia() {
    // Wraps from 7 to 0, and moves before the sky and sun change, so code reading it during those
    // calls sees the new step.
    indexDia = (indexDia + 1) % 8;
    cielo_->cambiaCielo();
    sol_->cambiaDia();
}

} // namespace volt
