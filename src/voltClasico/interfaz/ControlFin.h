#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Contadores.h"
#include "data/Registros.h"
#include "voltClasico/interfaz/ControlFinBase.h"

namespace volt {

class DataManager;

// The end-of-game evaluation of the classic stage: which achievements a game earned, the lifetime
// counters written back, the new achievements unlocked and paid through the save store, then one
// popup per new achievement and finally the results board.
class ControlFin : public ControlFinBase {
public:
    // Everything a classic game hands to the evaluation.
    struct Partida {
        double s1 = 0, s2 = 0, s3 = 0;  // the three launch distances in whole metres
        Contadores contadores = Contadores::clasico();
        bool blespecial = true;                 // no special was picked up in this game
        std::vector<std::string> logrosNuevos;  // event ids met during the game, repeats allowed
    };

    // Reads the "logros" catalogue.
    explicit ControlFin(DataManager& io);
    ControlFin(DataManager& io, std::vector<Logro> logrosFile);

    // Evaluates the game, writes the counters back, records and pays the new achievements, then
    // shows the first popup (or goes straight to the results board when there is none).
    void terminaJuego(const Partida& partida);

    // The last game as evaluated: its logrosNuevos also holds "nespecial" when the end of the game
    // added it.
    const Partida& partida() const { return partida_; }
    // For the game_end event: {"blespecial":…, "logrosNuevos":[…]} and the nine counters as written back.
    std::string medidasJson() const;
    std::string contadoresJson() const;

    static bool esIdDeEvento(std::string_view id);

private:
    Partida partida_;
};

}  // namespace volt
