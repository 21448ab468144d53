/*
 * Supplies the classic stage's side of the round: art loading, counters, evaluation and tutorial,
 * called as hooks by VoltEscenario. create starts loading the art, and the round is built when the
 * load calls onArteComplete. The end of a game reaches evaluaJuego, which hands the scores and
 * this game's achievements to controlFin_.
 */
#include "voltTilin/VoltClasico.h"

#include "data/DataManager.h"
#include "voltClasico/arte/Tutorial.h"
#include "voltClasico/interfaz/ControlFin.h"
#include "voltEscenario/FinRonda.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/RegistroJuegos.h"
#include "voltTilin/arte/Arte.h"

namespace volt {

// Runs during static initialisation, so the stage can be found by name before the game asks for
// it.
[[maybe_unused]] const bool registrado = RegistroJuegos::registra("clasico", {[] { return VoltClasico::create(); }});

VoltClasico* VoltClasico::juego = nullptr;

std::shared_ptr<VoltClasico> VoltClasico::create() {
    auto c = std::shared_ptr<VoltClasico>(new VoltClasico());
    // The load holds the controller weakly: one dropped before its art arrives is simply not
    // built.
    std::weak_ptr<VoltClasico> self = c;
    VoltEscenario::setEscenarioArte("clasico");
    Arte::loadEscenario("clasico", [self] {
        if (auto j = self.lock()) j->onArteComplete();
    });
    return c;
}

VoltClasico::VoltClasico() {
    juego = this;
    setName("clasico");
}

VoltClasico::~VoltClasico() {
    // A newer controller may already have taken the pointer; then it stays.
    if (juego == this) juego = nullptr;
}

void VoltClasico::creaEvaluacion(DataManager& io) {
    contadores.lee(io.logrosIndex);
    controlFin_ = std::make_unique<ControlFin>(io);
}

ControlFinBase* VoltClasico::evaluacion() const { return controlFin_.get(); }

void VoltClasico::evaluaJuego(double s1, double s2, double s3) {
    ControlFin::Partida p{.s1 = s1,
                          .s2 = s2,
                          .s3 = s3,
                          .contadores = contadores,
                          .blespecial = blespecial,
                          .logrosNuevos = logrosNuevos};
    // controlFin_ exists here because terminaJuego leaves early when evaluacion() is null.
    controlFin_->terminaJuego(p);
}

std::string VoltClasico::contadoresJson() const { return controlFin_ ? controlFin_->contadoresJson() : "{}"; }
std::string VoltClasico::medidasJson() const { return controlFin_ ? controlFin_->medidasJson() : "{}"; }

void VoltClasico::cuentaEspecial() { FinRonda::especialTocado(iesp, blespecial, logrosNuevos); }

void VoltClasico::alChocar(const std::string& tipo) {
    if (FinRonda::cuentaVolt(tipo, avanceMetros)) ++*contadores.busca("ivolt");
}

void VoltClasico::alTerminarLanzamiento() {
    FinRonda::logrosLanzamiento(vida, avanceMetros, ymax, disrebote, logrosNuevos);
}

void VoltClasico::creaTutorial() {
    DataManager* d = io();
    if (!d || !d->getTutorial() || (MainGame::main && MainGame::main->sinTutorial())) return;
    std::weak_ptr<VoltClasico> self = std::static_pointer_cast<VoltClasico>(sharedThis());
    Tutorial::Enlace e;
    e.onPausa = [self] {
        if (auto j = self.lock()) j->onPausa();
    };
    e.quitaTutorial = [self] {
        if (auto j = self.lock()) j->quitaTutorial();
    };
    e.enVuelo = [self] {
        auto j = self.lock();
        return j && j->banestado == Vuelo;
    };
    e.letrero = letreroEsp();
    if (contexto()) e.reloj = contexto()->juggler;
    tutorial_ = Tutorial::create(std::move(e));
    addChild(tutorial_);
}

void VoltClasico::cambiaTutorial(int paso) {
    if (!tutorial_) return;
    // Step 1 comes with the start of each launch, 2 with the release of the aim, 3 with the
    // release of the force.
    if (paso == 1) tutorial_->reset();
    else tutorial_->cambiaTutorial(paso);
}

void VoltClasico::quitaTutorial() {
    if (!tutorial_) return;
    // Moved to a local first: the member is already null if removal or dispose leads back here,
    // and the tutorial stays alive until this call ends even when it made the call itself.
    auto t = std::move(tutorial_);
    t->removeFromParent();
    t->dispose();
}

void VoltClasico::dispose() {
    quitaTutorial();
    VoltEscenario::dispose();
    if (juego == this) juego = nullptr;
}

} // namespace volt
