#pragma once

#include "data/Contadores.h"
#include "voltTilin/VoltEscenario.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace volt {

class ControlFinTerror;
class NaveTerror;

// The round controller of the terror stage: the shared round (VoltEscenario) with the terror
// stage's pieces and differences: its night scenery and vehicle, one pickup set whatever the
// vehicle, the frogs' bounces and the slime's slide at a ground contact, frogs instead of the
// spring against the nose-dive, its counters and the measures its evaluation reads, no tutorial.
class VoltTerror : public VoltEscenario {
public:
    // The living terror controller.
    static VoltTerror* juego;

    static std::shared_ptr<VoltTerror> create();
    ~VoltTerror() override;

    void dispose() override;
    const char* nombreEscenario() const override { return "terror"; }
    int indiceEscenario() const override { return 1; }
    void finResbalonBaba() override;

    // Lifetime counters, read from the save when the round is built and written back at each
    // game's end.
    Contadores contadores = Contadores::terror();
    // The game's measures: the longest slime slide (m), where the current one began (m), whether the
    // first launch has gone without turbines and its metres if so, and each launch's first contact.
    double idesbaba = 0;
    double iauxbaba = 0;
    bool benergia = true;
    double denergia = 0;
    std::array<double, 3> disrebotear{};

    NaveTerror& naveTerror() const;
    // Null when the controller runs without the application's save store.
    ControlFinTerror* controlFin() const { return controlFin_.get(); }

protected:
    VoltTerror();

    EtapaCampo etapaCampo() const override { return EtapaCampo::Terror; }
    std::uint32_t colorFondo() const override { return 0x0B1026; }
    std::uint32_t colorTabla() const override;
    float yBarraGas() const override { return -197; }
    std::shared_ptr<EscenarioBase> creaEscenario(const EscenarioContexto& ctx) override;
    std::shared_ptr<Nave> creaNave() override;
    Contadores* contadoresCampo() override { return &contadores; }
    void creaEvaluacion(DataManager& io) override;
    ControlFinBase* evaluacion() const override;
    void evaluaJuego(double s1, double s2, double s3) override;
    std::string contadoresJson() const override;
    std::string medidasJson() const override;

    void alPrimerLanzamiento() override;
    void alMovimientoVertical() override;
    bool evitaEstrella() const override;
    bool contactoSuelo() override;
    void alEncenderTurbinas() override { benergia = false; }
    void alChocar(const std::string& tipo) override;
    void alTerminarLanzamiento() override;

private:
    std::unique_ptr<ControlFinTerror> controlFin_;
};

} // namespace volt
