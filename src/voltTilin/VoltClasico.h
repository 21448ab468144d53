#pragma once

#include "voltTilin/VoltEscenario.h"
#include "data/Contadores.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace volt {

class ControlFin;
class Tutorial;

// The round controller of the classic stage: the shared round (VoltEscenario) with the classic
// stage's pieces and differences: its scenery, vehicle and pickup sets (by the equipped vehicle),
// its lifetime counters, the achievement ids it appends during a game, its evaluation and the
// tutorial's hooks.
class VoltClasico : public VoltEscenario {
public:
    // The living classic controller (pickups and specials reach the controller through it).
    static VoltClasico* juego;

    static std::shared_ptr<VoltClasico> create();
    ~VoltClasico() override;

    void dispose() override;
    const char* nombreEscenario() const override { return "clasico"; }
    int indiceEscenario() const override { return 0; }

    // Lifetime counters, read from the save when the round is built and written back at each
    // game's end.
    Contadores contadores = Contadores::clasico();
    // Achievement ids met during this game ("especial5", "espacio", "vuelopiso").
    std::vector<std::string> logrosNuevos;

    // Null when the controller runs without the application's save store (benchmarks).
    ControlFin* controlFin() const { return controlFin_.get(); }

    // The tutorial over the field while it is due (the save has no classic game above 0 m yet),
    // until its last lesson is dismissed; null otherwise.
    const std::shared_ptr<Tutorial>& tutorial() const { return tutorial_; }
    // Removes and disposes the tutorial (it calls this when its last lesson is over).
    void quitaTutorial();

protected:
    VoltClasico();

    EtapaCampo etapaCampo() const override { return EtapaCampo::Clasico; }
    std::uint32_t colorFondo() const override { return 0x1180F0; }
    Contadores* contadoresCampo() override { return &contadores; }
    void creaEvaluacion(DataManager& io) override;
    ControlFinBase* evaluacion() const override;
    void evaluaJuego(double s1, double s2, double s3) override;
    std::string contadoresJson() const override;
    std::string medidasJson() const override;

    void alPrimerLanzamiento() override { logrosNuevos.clear(); }
    void cuentaEspecial() override;
    void alChocar(const std::string& tipo) override;
    void alTerminarLanzamiento() override;
    void creaTutorial() override;
    void cambiaTutorial(int paso) override;

private:
    std::unique_ptr<ControlFin> controlFin_;
    std::shared_ptr<Tutorial> tutorial_;
};

} // namespace volt
