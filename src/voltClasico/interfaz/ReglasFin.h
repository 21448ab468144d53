#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

// The stateless rules of the end of a game, shared by both stages' evaluators: how an achievement
// family turns a measure into ids, and the distance coins of a launch.
class ReglasFin {
public:
    // Whether a measure meets a threshold when it equals it.
    enum class Comparacion { AlMenos, MayorQue };

    // Level thresholds of the families (level 1 first).
    static constexpr std::array<double, 16> kPuntaje = {100, 200,  300,  400,  500,  600,  700,  800,
                                                        900, 1000, 1250, 1500, 1750, 2000, 2500, 3000};
    static constexpr std::array<double, 5> kVuelos = {50, 100, 150, 200, 250};
    static constexpr std::array<double, 5> kContadorPremios = {50, 100, 250, 500, 1000};
    static constexpr std::array<double, 3> kContadorEspeciales = {10, 25, 50};
    static constexpr std::array<double, 6> kBaba = {1, 2, 4, 6, 8, 10};
    static constexpr std::array<double, 6> kSinEspecialTerror = {100, 200, 300, 400, 500, 1000};
    static constexpr std::array<double, 5> kVuelosPiso = {25, 50, 100, 150, 200};
    static constexpr std::array<double, 5> kEnergia = {10, 25, 50, 100, 250};

    // The id of level k of a family: "sc" 3 "s" gives "sc3s", "vuelos" 2 gives "vuelos2".
    static std::string id(std::string_view prefijo, int k, std::string_view sufijo = {});

    // The level a measure reaches: the highest threshold it meets, 0 for none (and for NaN).
    static int nivel(std::span<const double> umbrales, double medida, Comparacion c = Comparacion::AlMenos);

    // "Next missing level": of levels 1..nivel, the lowest whose id is not unlocked yet, if any.
    static std::optional<std::string> siguienteNivel(std::string_view prefijo, std::string_view sufijo,
                                                     std::span<const double> umbrales, double medida,
                                                     Comparacion c, const std::vector<std::string>& desbloqueados);

    // "Every threshold crossed" for the counter `contador` (ids contador + level): appends, in rising
    // order, the id of every threshold that `actual` has reached while `guardado` (the value stored at
    // the end of the previous game) was below it. Nothing once `guardado` is at the last threshold.
    static void umbralesCruzados(std::string_view contador, std::span<const double> umbrales, double guardado,
                                 double actual, std::vector<std::string>& ganados);

    // The distance coins of one launch: 10 for every whole 100 m.
    static double monedasLanzamiento(double metros);

    // A stored counter as the round controller's 32-bit field (clamped; NaN gives 0).
    static std::int32_t contador(double guardado);

    static bool contiene(const std::vector<std::string>& lista, std::string_view id);
};

}  // namespace volt
