#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Contadores.h"
#include "data/Registros.h"
#include "voltClasico/interfaz/ControlFinBase.h"

namespace volt {

class DataManager;

// The end-of-game evaluation of the terror stage. It works from the counters and the game's measures
// only: the terror stage has no event ids.
class ControlFinTerror : public ControlFinBase {
public:
    // Everything a terror game hands to the evaluation.
    struct Partida {
        double s1 = 0, s2 = 0, s3 = 0;  // the three launch distances in whole metres
        Contadores contadores = Contadores::terror();
        double idesbaba = 0;                 // longest slime slide of the game, metres
        bool blespecial = true;              // no special was picked up in this game
        std::array<double, 3> disrebotear{};  // first-contact metres of each launch
        double denergia = 0;                 // first launch's metres if flown without turbines, else 0
    };

    // Reads the "logros_terror" catalogue.
    explicit ControlFinTerror(DataManager& io);
    ControlFinTerror(DataManager& io, std::vector<Logro> logrosFile);

    void terminaJuego(const Partida& partida);

    const Partida& partida() const { return partida_; }
    // For the game_end event: {"blespecial", "idesbaba", "disrebotear", "denergia"} and the nine
    // counters as written back.
    std::string medidasJson() const;
    std::string contadoresJson() const;

private:
    Partida partida_;
};

}  // namespace volt
