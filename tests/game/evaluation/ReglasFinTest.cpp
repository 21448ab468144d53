// The family rules on their own: levels, next missing level, every threshold crossed, launch coins.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "voltClasico/interfaz/ReglasFin.h"

namespace volt {
namespace {

using C = ReglasFin::Comparacion;

// Both comparisons run over the same table and differ only when the measure equals a threshold:
// 100 is level 1 with AlMenos but 0 with MayorQue, and 3000 is 16 or 15. Above the last threshold
// the level stays at 16, and NaN gives 0.
TEST(ReglasFin, NivelCountsTheHighestThresholdMet) {
    struct Caso {
        double medida;
        C c;
        int nivel;
    };
    const Caso casos[] = {
        {0, C::AlMenos, 0},       {99, C::AlMenos, 0},    {100, C::AlMenos, 1},   {900, C::AlMenos, 9},
        {1249, C::AlMenos, 10},   {3000, C::AlMenos, 16}, {1e9, C::AlMenos, 16},  {100, C::MayorQue, 0},
        {100.5, C::MayorQue, 1},  {3000, C::MayorQue, 15}, {std::nan(""), C::AlMenos, 0},
    };
    for (const auto& k : casos)
        EXPECT_EQ(ReglasFin::nivel(ReglasFin::kPuntaje, k.medida, k.c), k.nivel)
            << k.medida << (k.c == C::AlMenos ? " >=" : " >");
}

TEST(ReglasFin, SiguienteNivelGivesTheLowestMissingLevelOnly) {
    struct Caso {
        std::vector<std::string> desbloqueados;
        double total;
        std::optional<std::string> id;
    };
    // An id is the prefix, the level and the suffix, as in "sc" + 2 + "s". The total sets the
    // highest level allowed: 300 allows three, so with those three owned nothing is left to give.
    // Ids of other families, such as vuelos1, don't count.
    const Caso casos[] = {
        {{}, 900, "sc1s"},                      // a first game of 900 m: level 1 only
        {{}, 3000, "sc1s"},                     // even at the top level
        {{"sc1s"}, 900, "sc2s"},                // the next game of 900 m
        {{"sc2s"}, 300, "sc1s"},                // a gap below is filled first
        {{"sc1s", "sc2s", "sc3s"}, 300, std::nullopt},
        {{}, 99, std::nullopt},
        {{"sc1s", "sc2s", "sc3s", "vuelos1"}, 400, "sc4s"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(ReglasFin::siguienteNivel("sc", "s", ReglasFin::kPuntaje, k.total, C::AlMenos, k.desbloqueados), k.id)
            << k.total << " with " << k.desbloqueados.size() << " unlocked";
}

TEST(ReglasFin, UmbralesCruzadosGivesEveryThresholdPassedSinceTheStoredValue) {
    struct Caso {
        double guardado, actual;
        std::vector<std::string> ids;
    };
    // A threshold counts when it is above the stored value and not above the current one. From 49
    // to 50 crosses the first, from 50 to 99 crosses none, and a value that went down gives
    // nothing.
    const Caso premios[] = {
        {40, 120, {"ichiles1", "ichiles2"}},
        {0, 49, {}},
        {50, 99, {}},  // level 1 was crossed in an earlier game
        {49, 50, {"ichiles1"}},
        {0, 5000, {"ichiles1", "ichiles2", "ichiles3", "ichiles4", "ichiles5"}},
        {999, 1000, {"ichiles5"}},
        {1000, 5000, {}},  // stored at the top: the family is skipped
        {120, 40, {}},
    };
    for (const auto& k : premios) {
        std::vector<std::string> ids;
        ReglasFin::umbralesCruzados("ichiles", ReglasFin::kContadorPremios, k.guardado, k.actual, ids);
        EXPECT_EQ(ids, k.ids) << k.guardado << " -> " << k.actual;
    }

    const Caso especiales[] = {
        {9, 10, {"iovni1"}}, {0, 50, {"iovni1", "iovni2", "iovni3"}}, {49, 60, {"iovni3"}}, {50, 80, {}}};
    for (const auto& k : especiales) {
        // The entry already in the list shows that the call appends. If it cleared the list, the
        // erase below would remove a real id and the comparison would fail.
        std::vector<std::string> ids = {"antes"};
        ReglasFin::umbralesCruzados("iovni", ReglasFin::kContadorEspeciales, k.guardado, k.actual, ids);
        ids.erase(ids.begin());  // appended after what was there
        EXPECT_EQ(ids, k.ids) << k.guardado << " -> " << k.actual;
    }
}

TEST(ReglasFin, LaunchCoinsAreTenForEveryWholeHundredMetres) {
    struct Caso {
        double metros, monedas;
    };
    // Part hundreds are dropped, so 250 holds two whole hundreds and pays 20, while 199.9 pays 10.
    // Negative and NaN distances pay nothing.
    const Caso casos[] = {{99, 0}, {100, 10}, {250, 20}, {0, 0}, {199.9, 10}, {1000, 100}, {-5, 0}, {std::nan(""), 0}};
    for (const auto& k : casos) EXPECT_EQ(ReglasFin::monedasLanzamiento(k.metros), k.monedas) << k.metros;
    // Rounding is done for each launch before adding: 0 + 10 + 20 = 30, whereas the 449 metres
    // taken together would pay 40.
    EXPECT_EQ(ReglasFin::monedasLanzamiento(99) + ReglasFin::monedasLanzamiento(100) + ReglasFin::monedasLanzamiento(250),
              30);
}

TEST(ReglasFin, StoredCountersBecomeInt32FieldsSafely) {
    EXPECT_EQ(ReglasFin::contador(120), 120);
    EXPECT_EQ(ReglasFin::contador(-3), 0);
    EXPECT_EQ(ReglasFin::contador(std::nan("")), 0);
    // Converting a double outside the int32 range is undefined in C++, so the value has to be
    // limited before the cast.
    EXPECT_EQ(ReglasFin::contador(1e300), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace volt
