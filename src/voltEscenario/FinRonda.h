#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

// The rules of the end of a launch and of a game of three launches, apart from the animations:
// the launch board's message, the achievement ids the controller appends, the hard-wreck counter,
// and the terror stage's per-launch records. Class-wide functions without state.
class FinRonda {
public:
    static constexpr int kLanzamientos = 3;

    // A number as the HUD shows it: whole numbers without decimals ("24"), others in their
    // shortest form ("12.5").
    static std::string numero(double v);

    // The board's comment for the metres of a launch: frase1 (below 20) to frase6 (500 or more).
    static const char* mensajePorMetros(double metros);
    // The message key the board shows at the end of a launch (finAnima): the comment when the
    // launch went somewhere; otherwise the failure's message when there is one (upsInclinacion,
    // upsFuerza); otherwise a hint from the release angle: "inclinacion" at 45 degrees or more
    // (aimed into the ground), else "fuerza". A view of a constant or of `mensaje` itself.
    static std::string_view mensajeFin(double avanceMetros, std::string_view mensaje, double grados);

    // A hard wreck ("choque2") beyond 100 m counts towards the stage's wreck counter.
    static bool cuentaVolt(std::string_view tipo, double avanceMetros);

    // The classic ids appended at the end of launch `vida` (1 to 3): "espacio" for a first launch
    // that flew 6000 points high and 100 m far, "vuelopiso" for any launch that first touched the
    // ground at 200 m or more.
    static void logrosLanzamiento(int vida, double avanceMetros, double ymax, double disrebote,
                                  std::vector<std::string>& logrosNuevos);
    // The special caught (collision test): one more in a row in this launch, the game is no longer
    // without specials, and the fourth in a row earns "especial5".
    static void especialTocado(std::int32_t& iesp, bool& blespecial, std::vector<std::string>& logrosNuevos);

    // The terror stage's records at the end of launch `vida`: its first contact, and the first
    // launch's metres when it was flown without turbines.
    static void registraTerror(int vida, double disrebote, double avanceMetros, bool benergia,
                               std::array<double, 3>& disrebotear, double& denergia);

    // The score slot of launch `vida` in the game's three (0 to 2), or -1 outside a game.
    static int indiceScore(int vida) { return vida >= 1 && vida <= kLanzamientos ? vida - 1 : -1; }
    // True when the launch just recorded was the game's last.
    static bool terminaJuego(int vida) { return vida >= kLanzamientos; }
};

} // namespace volt
