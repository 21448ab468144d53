/*
 * Fills in the hooks of the shared round for one stage: which scenery, vehicle and evaluator it
 * builds, and how a ground contact changes the speed. Creation starts the atlas load, and the
 * load's callback continues the setup through onArteComplete. During the launches the hooks
 * collect measures in the public fields, and evaluaJuego passes these with the counters to the
 * evaluator made by creaEvaluacion.
 */
#include "voltTilin/VoltTerror.h"

#include "data/DataManager.h"
#include "voltEscenario/FinRonda.h"
#include "voltEscenario/arte/NaveTerror.h"
#include "voltEscenario/arte/TablaResultado.h"
#include "voltTerror/arte/EscenarioTerror.h"
#include "voltTerror/interfaz/ControlFinTerror.h"
#include "voltTilin/RegistroJuegos.h"
#include "voltTilin/arte/Arte.h"

#include <cmath>

namespace volt {

// Initialising this constant is what performs the registration; its value is not read here, hence
// the attribute.
[[maybe_unused]] const bool registrado = RegistroJuegos::registra("terror", {[] { return VoltTerror::create(); }});

VoltTerror* VoltTerror::juego = nullptr;

std::shared_ptr<VoltTerror> VoltTerror::create() {
    auto c = std::shared_ptr<VoltTerror>(new VoltTerror());
    // The load callback holds a weak reference, so it does not keep a released controller alive;
    // if the controller is gone when loading ends, nothing happens.
    std::weak_ptr<VoltTerror> self = c;
    VoltEscenario::setEscenarioArte("terror");
    Arte::loadEscenario("terror", [self] {
        if (auto j = self.lock()) j->onArteComplete();
    });
    return c;
}

VoltTerror::VoltTerror() {
    juego = this;
    setName("terror");
}

VoltTerror::~VoltTerror() {
    // A newer controller's constructor may already have taken the pointer, so it is cleared only
    // while it still names this object.
    if (juego == this) juego = nullptr;
}

// The cast is unchecked: nave_ must already exist and be the NaveTerror that creaNave makes.
NaveTerror& VoltTerror::naveTerror() const { return static_cast<NaveTerror&>(*nave_); }

std::uint32_t VoltTerror::colorTabla() const { return TablaResultado::kColorTerror; }

std::shared_ptr<EscenarioBase> VoltTerror::creaEscenario(const EscenarioContexto& ctx) {
    return EscenarioTerror::create(ctx);
}

std::shared_ptr<Nave> VoltTerror::creaNave() { return NaveTerror::create(centroy, contexto()); }

void VoltTerror::creaEvaluacion(DataManager& io) {
    contadores.lee(io.logrosIndex);
    controlFin_ = std::make_unique<ControlFinTerror>(io);
}

ControlFinBase* VoltTerror::evaluacion() const { return controlFin_.get(); }

void VoltTerror::evaluaJuego(double s1, double s2, double s3) {
    ControlFinTerror::Partida p;
    p.s1 = s1;
    p.s2 = s2;
    p.s3 = s3;
    p.contadores = contadores;
    p.idesbaba = idesbaba;
    p.blespecial = blespecial;
    p.disrebotear = disrebotear;
    p.denergia = denergia;
    controlFin_->terminaJuego(p);
}

std::string VoltTerror::contadoresJson() const { return controlFin_ ? controlFin_->contadoresJson() : "{}"; }
std::string VoltTerror::medidasJson() const { return controlFin_ ? controlFin_->medidasJson() : "{}"; }

void VoltTerror::alPrimerLanzamiento() {
    idesbaba = 0;
    benergia = true;
    denergia = 0;
    disrebotear = {0, 0, 0};
}

void VoltTerror::alMovimientoVertical() {
    // Thrown up (or falling) off a slide: the slide ends first.
    if (naveTerror().babaBan == 2) naveTerror().onQuitaBaba();
}

bool VoltTerror::evitaEstrella() const { return naveTerror().resorteBan != 0; }

bool VoltTerror::contactoSuelo() {
    NaveTerror& n = naveTerror();
    const double v = std::sqrt(dx * dx + dy * dy);
    // The frog is tested before the slime, so with both pending the frog wins. With dx 3 and dy 4,
    // v is 5: case 1 gives dx 1.25 and dy -5, case 2 gives dx 5 and dy -1.25, and the default
    // gives 5 and -5.
    if (n.resorteBan != 0) {
        // A frog redirects the whole speed: the blue one up, the red one ahead, the black one both.
        switch (n.resorteBan) {
        case 1: dy = -v; dx = 0.25 * v; break;
        case 2: dy = -0.25 * v; dx = v; break;
        default: dy = -v; dx = v; break;
        }
        // One bounce spends the frog, which also turns evitaEstrella back to false.
        n.resorteBan = 0;
        n.onResorteRebote();
        playItem("rana");
        return true;
    }
    if (n.babaBan == 1) {
        // The slime: the vehicle glides on the ground with the flight's friction for 2 s.
        n.friccionx = 0.99;
        n.onBabaResbala();
        iauxbaba = avanceMetros;
        playItem("babaResbala");
        dy = 0;
        n.setPosY(limitepiso);
        return false;
    }
    dy *= 0.5;
    playIngame("rebote");
    return true;
}

// A slide begun at 120 m and ended at 155 m measures 35 m, and replaces the record only if that is
// longer.
void VoltTerror::finResbalonBaba() { idesbaba = std::max(idesbaba, avanceMetros - iauxbaba); }

void VoltTerror::alChocar(const std::string& tipo) {
    // The result of busca is dereferenced directly, so this key has to exist in the terror
    // counters.
    if (FinRonda::cuentaVolt(tipo, avanceMetros)) ++*contadores.busca("ivoltt");
}

void VoltTerror::alTerminarLanzamiento() {
    FinRonda::registraTerror(vida, disrebote, avanceMetros, benergia, disrebotear, denergia);
}

void VoltTerror::dispose() {
    VoltEscenario::dispose();
    // Other owners may keep the object alive after disposal, so the pointer is released here and
    // not left to the destructor.
    if (juego == this) juego = nullptr;
}

} // namespace volt
