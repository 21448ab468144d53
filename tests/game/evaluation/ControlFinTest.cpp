// The classic evaluation against a real save store: which ids a game earns and in what order, the
// counters written back, what is paid and saved, and the achievement events.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EvaluacionFixture.h"
#include "voltClasico/interfaz/ControlFin.h"

namespace volt::testing {
namespace {

using Partida = ControlFin::Partida;

Partida juego(double s1, double s2, double s3) {
    Partida p;
    p.s1 = s1;
    p.s2 = s2;
    p.s3 = s3;
    p.blespecial = false;
    return p;
}

class ControlFinTest : public EvaluacionFixture {
protected:
    // Evaluates one game from the given unlocked list and stored classic counters.
    std::vector<std::string> evalua(const Partida& p, std::vector<std::string> desbloqueados = {},
                                    std::vector<std::pair<const char*, double>> guardados = {}) {
        // The unlocked list is replaced on each call, but stored counters from earlier calls stay,
        // so a caller running several cases has to reset logrosIndex first.
        io_->getLogrosDesbloqueados() = std::move(desbloqueados);
        for (const auto& [k, v] : guardados) io_->logrosIndex.set(k, v);
        ControlFin fin(*io_, {});
        fin.terminaJuego(p);
        return fin.nuevos();
    }
};

TEST_F(ControlFinTest, EachFamilyEarnsByItsRule) {
    struct Caso {
        const char* nombre;
        Partida partida;
        std::vector<std::string> desbloqueados;
        std::vector<std::pair<const char*, double>> guardados;
        std::vector<std::string> nuevos;
    };
    auto con = [](Partida p, auto&& f) {
        f(p);
        return p;
    };
    // The score gives one level per game and the held list decides which: 900 m earns sc1s, then
    // sc2s, and nothing once sc1s to sc9s are held. A flight level needs all three launches, so 50
    // 50 49 misses vuelos1. Exactly 600 m earns sc6s and nespecial, while 599 earns neither.
    // Reaching a counter level is enough: ivolt from 9 to 10 earns ivolt1. Among reported events,
    // repeats, unknown ids and ids of other families are dropped; the 30 m flown is too short for
    // sc1s, so its absence shows the filter at work.
    const Caso casos[] = {
        {"first game of 900 m", juego(450, 450, 0), {}, {}, {"sc1s"}},
        {"second game of 900 m", juego(450, 450, 0), {"sc1s"}, {}, {"sc2s"}},
        {"every score level held", juego(450, 450, 0), {"sc1s", "sc2s", "sc3s", "sc4s", "sc5s", "sc6s", "sc7s", "sc8s", "sc9s"}, {}, {}},
        {"launches 50 50 49", juego(50, 50, 49), {}, {}, {"sc1s"}},
        {"launches 50 50 50", juego(50, 50, 50), {}, {}, {"sc1s", "vuelos1"}},
        {"chiles 40 to 120", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("ichiles", 120); }), {}, {{"ichiles", 40}},
         {"ichiles1", "ichiles2"}},
        {"chiles stored at 1000", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("ichiles", 5000); }), {}, {{"ichiles", 1000}}, {}},
        {"ufo stored at 50", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("iovni", 80); }), {}, {{"iovni", 50}}, {}},
        {"hard wrecks 9 to 10", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("ivolt", 10); }), {}, {{"ivolt", 9}}, {"ivolt1"}},
        {"events, repeats and foreign ids",
         con(juego(10, 10, 10), [](Partida& p) { p.logrosNuevos = {"vuelopiso", "espacio", "vuelopiso", "sc1s", "bogus", "especial5"}; }),
         {}, {}, {"vuelopiso", "espacio", "especial5"}},
        {"event already unlocked", con(juego(10, 10, 10), [](Partida& p) { p.logrosNuevos = {"vuelopiso", "espacio"}; }),
         {"vuelopiso"}, {}, {"espacio"}},
        {"no special and exactly 600 m", con(juego(200, 200, 200), [](Partida& p) { p.blespecial = true; }), {"sc1s", "sc2s", "sc3s", "sc4s", "sc5s"},
         {}, {"sc6s", "vuelos1", "nespecial"}},
        {"no special and 599 m", con(juego(300, 299, 0), [](Partida& p) { p.blespecial = true; }), {"sc1s", "sc2s", "sc3s", "sc4s", "sc5s"},
         {}, {}},
        {"a special and 900 m", juego(300, 300, 300), {"sc1s", "vuelos1", "vuelos2", "vuelos3", "vuelos4", "vuelos5"}, {}, {"sc2s"}},
    };
    for (const auto& k : casos) {
        // Each case starts from its own counters.
        io_->logrosIndex.reset();
        // terminaJuego writes the game's counters back, so without the reset the totals of one row
        // would be the starting point of the next.
        EXPECT_EQ(evalua(k.partida, k.desbloqueados, k.guardados), k.nuevos) << k.nombre;
    }
}

TEST_F(ControlFinTest, OrderIsScoreFlightsCountersThenEvents) {
    // Launches of 200 satisfy more than the first levels, but the score and flight families give
    // one each, sc1s and vuelos1. ichiles at 100 crosses two counter levels.
    Partida p = juego(200, 200, 200);  // 600 m without a special
    p.blespecial = true;
    p.contadores = Contadores::clasico({{"ichiles", 100}, {"icactus", 50}, {"inubes", 50}, {"ielotes", 50}, {"iovni", 10},
                                        {"itrebol", 10}, {"itopgus", 10}, {"ilucha", 10}, {"ivolt", 10}});
    // Events keep the order in which the game reported them; nespecial comes after them.
    p.logrosNuevos = {"especial5", "vuelopiso"};
    EXPECT_EQ(evalua(p), (std::vector<std::string>{"sc1s", "vuelos1", "ichiles1", "ichiles2", "icactus1", "inubes1",
                                                      "ielotes1", "iovni1", "itrebol1", "itopgus1", "ilucha1", "ivolt1",
                                                      "especial5", "vuelopiso", "nespecial"}));
}

TEST_F(ControlFinTest, CountersAreWrittenBackAndSavedWithThePaidAchievements) {
    // A starting balance other than zero tells the coins paid, 10 + 25 + 50 + 100 = 185, from the
    // balance, 7 + 185 = 192.
    io_->monedas = 7;
    io_->logrosIndex.set("ibaba", 33);  // a terror counter stays as it is
    io_->logrosIndex.set("ichiles", 40);
    ControlFin fin(*io_, catalogo({{"sc1s", 10}, {"ichiles1", 25}, {"ichiles2", 50}, {"espacio", 100}}));
    // 120 m is enough for sc1s, but the launches of 40 and 20 fall short of a flight level.
    Partida p = juego(60, 40, 20);
    p.contadores.set("ichiles", 120);
    p.contadores.set("ivolt", 3);
    p.logrosNuevos = {"espacio", "espacio"};
    fin.terminaJuego(p);

    EXPECT_EQ(fin.nuevos(), (std::vector<std::string>{"sc1s", "ichiles1", "ichiles2", "espacio"}));
    EXPECT_EQ(fin.monedasLogros(), 185);
    EXPECT_EQ(io_->monedas, 192);
    EXPECT_EQ(idsRegistrados(), fin.nuevos());
    EXPECT_EQ(Contadores(LogrosIndex::clavesClasico(), io_->logrosIndex), p.contadores);
    EXPECT_EQ(fin.contadoresJson(),
              R"({"ichiles":120,"icactus":0,"inubes":0,"ielotes":0,"iovni":0,"itrebol":0,"itopgus":0,"ilucha":0,"ivolt":3})");

    // Read back through a new store, so the values come from what was saved and not from the
    // memory of io_.
    auto otra = abre();
    EXPECT_EQ(otra->monedas, 192);
    EXPECT_EQ(otra->logrosIndex.get("ichiles"), 120);
    EXPECT_EQ(otra->logrosIndex.get("ivolt"), 3);
    EXPECT_EQ(otra->logrosIndex.get("ibaba"), 33);
    EXPECT_EQ(otra->getLogrosDesbloqueados(), (std::vector<std::string>{"sc1s", "ichiles1", "ichiles2", "espacio"}));

    // The same game again: nothing new, nothing paid, nothing logged.
    fin.terminaJuego(p);
    // ichiles is now stored at 120, so the same total crosses nothing; 120 m does not reach sc2s,
    // and espacio is already held.
    EXPECT_TRUE(fin.nuevos().empty());
    // monedasLogros covers the last game only, so it drops from 185 to 0.
    EXPECT_EQ(fin.monedasLogros(), 0);
    EXPECT_EQ(io_->monedas, 192);
    EXPECT_EQ(idsRegistrados().size(), 4u);
}

TEST_F(ControlFinTest, NespecialIsRecordedAmongTheMeasures) {
    ControlFin fin(*io_, {});
    Partida p = juego(300, 300, 0);
    // 300 + 300 m meets the 600 m for nespecial even with a last launch of 0, unlike a flight
    // level.
    p.blespecial = true;
    p.logrosNuevos = {"vuelopiso"};
    fin.terminaJuego(p);
    // nespecial joins the events the game reported, so medidasJson lists it with them.
    EXPECT_EQ(fin.partida().logrosNuevos, (std::vector<std::string>{"vuelopiso", "nespecial"}));
    EXPECT_EQ(fin.medidasJson(), R"({"blespecial":true,"logrosNuevos":["vuelopiso","nespecial"]})");
    EXPECT_EQ(fin.ts1(), 300);
    EXPECT_EQ(fin.ts3(), 0);
}

}  // namespace
}  // namespace volt::testing
