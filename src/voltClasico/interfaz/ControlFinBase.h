#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/Contadores.h"
#include "data/DataManager.h"
#include "data/LogrosIndex.h"
#include "data/Registros.h"
#include "util/EventLog.h"
#include "voltClasico/interfaz/ReglasFin.h"
#include "voltClasico/interfaz/SecuenciaLogros.h"

namespace volt {

// One lifetime counter family of a stage: its name among the save's counters and the thresholds
// that earn its achievements.
struct FamiliaContador {
    std::string_view nombre;
    std::span<const double> umbrales;
};

// What both stages' end-of-game evaluators share: the save store and the stage's catalogue, the
// recording of the earned ids (unlock, pay, save, log), the popups and the hand-over to the results
// board. The stage classes decide which ids a game earns.
//
// The save store is not owned: it lives as long as the application, the evaluator only as long as
// its round controller.
class ControlFinBase {
public:
    virtual ~ControlFinBase() = default;
    ControlFinBase(const ControlFinBase&) = delete;
    ControlFinBase& operator=(const ControlFinBase&) = delete;

    // The drawing side of the popups (the achievement panel and its coin counter).
    void setVista(SecuenciaLogros::Vista vista) { popups_.setVista(std::move(vista)); }
    // Called with the game's three distances once the last popup has gone: the results board's
    // terminaJuego.
    void setOnTermina(std::function<void(double, double, double)> f) { onTermina_ = std::move(f); }

    // A tap anywhere on the round controller (the end of a touch); ignored unless a popup waits.
    void avanza() { popups_.avanza(); }
    bool esperaToque() const { return popups_.esperaToque(); }
    const SecuenciaLogros& popups() const { return popups_; }

    // The outcome of the last evaluation.
    double ts1() const { return ts1_; }
    double ts2() const { return ts2_; }
    double ts3() const { return ts3_; }
    // Every id the game met, in evaluation order, before the save store dropped those already unlocked.
    const std::vector<std::string>& logrosTemp() const { return logrosTemp_; }
    // The ids newly unlocked and paid (what the popups show), in order.
    const std::vector<std::string>& nuevos() const { return nuevos_; }
    // The coins their rewards added to the balance.
    double monedasLogros() const { return monedasLogros_; }

    // The live unlocked list of the save store (both stages).
    const std::vector<std::string>& logros() const;
    const std::vector<Logro>& logrosFile() const { return logrosFile_; }

protected:
    ControlFinBase(DataManager& io, std::vector<Logro> logrosFile);

    // Step 1 of both evaluations.
    void empieza(double s1, double s2, double s3);
    void gana(std::string id) { logrosTemp_.push_back(std::move(id)); }
    // Earns every threshold the game's counters crossed since the stored ones, then writes the
    // game's counters back.
    void cuentaFamilias(std::span<const FamiliaContador> familias, const Contadores& juego);
    // The stored counters as a JSON object, in family order.
    std::string contadoresJson(std::span<const FamiliaContador> familias, const Contadores& etapa) const;
    // The last steps: the store unlocks, pays and saves what is new; each new id is logged; the
    // popups start.
    void registra();

    DataManager& io_;

private:
    std::vector<Logro> logrosFile_;
    SecuenciaLogros popups_;
    std::function<void(double, double, double)> onTermina_;
    double ts1_ = 0, ts2_ = 0, ts3_ = 0;
    std::vector<std::string> logrosTemp_;
    std::vector<std::string> nuevos_;
    double monedasLogros_ = 0;
};

}  // namespace volt
