/*
 * Carries an evaluation from its first reset to the popups, for the stage classes that choose the
 * ids. The order matters: empieza clears the previous outcome, gana and cuentaFamilias collect
 * ids, and registra hands them to the store and starts the popups.
 */
#include "voltClasico/interfaz/ControlFinBase.h"

#include "data/DataManager.h"
#include "util/EventLog.h"

namespace volt {

ControlFinBase::ControlFinBase(DataManager& io, std::vector<Logro> logrosFile)
    : io_(io), logrosFile_(std::move(logrosFile)) {
    // The handler is looked up when the popups end, so it may be set after construction. Calling a
    // copy lets it replace itself while running.
    popups_.setOnTermina([this] {
        if (auto f = onTermina_) f(ts1_, ts2_, ts3_);
    });
}

const std::vector<std::string>& ControlFinBase::logros() const { return io_.getLogrosDesbloqueados(); }

void ControlFinBase::empieza(double s1, double s2, double s3) {
    ts1_ = s1;
    ts2_ = s2;
    ts3_ = s3;
    logrosTemp_.clear();
    nuevos_.clear();
    monedasLogros_ = 0;
}

void ControlFinBase::cuentaFamilias(std::span<const FamiliaContador> familias, const Contadores& juego) {
    std::vector<std::string> cruzados;
    // Crossings compare the stored counters with the game's, so they must be collected before
    // escribe overwrites the stored ones.
    for (const auto& f : familias)
        ReglasFin::umbralesCruzados(f.nombre, f.umbrales, io_.logrosIndex.get(f.nombre), juego.get(f.nombre), cruzados);
    for (auto& id : cruzados) gana(std::move(id));
    juego.escribe(io_.logrosIndex);
}

std::string ControlFinBase::contadoresJson(std::span<const FamiliaContador> familias, const Contadores& etapa) const {
    // The copy supplies the stage's set of counters; lee then refreshes it from the store.
    Contadores guardados = etapa;
    guardados.lee(io_.logrosIndex);
    std::vector<std::string_view> orden;
    for (const auto& f : familias) orden.push_back(f.nombre);
    return guardados.json(orden);
}

void ControlFinBase::registra() {
    const double antes = io_.monedas;
    nuevos_ = io_.guardaLogros(logrosTemp_, logrosFile_);
    // The reward is measured as the change in balance, so the earlier balance has to be read
    // before guardaLogros pays.
    monedasLogros_ = io_.monedas - antes;
    for (const auto& id : nuevos_) EventLog::log("achievement", {{"id", id}});
    popups_.inicia(nuevos_, logrosFile_);
}

}  // namespace volt
