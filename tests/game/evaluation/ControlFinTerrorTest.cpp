// The terror evaluation: its families, the strict thresholds of the first-contact and energy
// measures, the order, and the terror counters written back.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EvaluacionFixture.h"
#include "voltTerror/interfaz/ControlFinTerror.h"

namespace volt::testing {
namespace {

using Partida = ControlFinTerror::Partida;

// blespecial is true for a game played without a special, so false here keeps the nespecialt ids
// out of rows that test something else.
Partida juego(double s1, double s2, double s3) {
    Partida p;
    p.s1 = s1;
    p.s2 = s2;
    p.s3 = s3;
    p.blespecial = false;
    return p;
}
// Works on a copy and returns it, so a table row can adjust its game within a single expression.
template <class F>
Partida con(Partida p, F&& f) {
    f(p);
    return p;
}

class ControlFinTerrorTest : public EvaluacionFixture {
protected:
    // The order matters: the index is cleared, the row's stored counters go in, and then the game
    // is judged against them. Ids are earned even with the empty catalogue, so the rows test the
    // rules apart from payment.
    std::vector<std::string> evalua(const Partida& p, std::vector<std::string> desbloqueados = {},
                                    std::vector<std::pair<const char*, double>> guardados = {}) {
        io_->logrosIndex.reset();
        io_->getLogrosDesbloqueados() = std::move(desbloqueados);
        for (const auto& [k, v] : guardados) io_->logrosIndex.set(k, v);
        ControlFinTerror fin(*io_, {});
        fin.terminaJuego(p);
        return fin.nuevos();
    }
};

TEST_F(ControlFinTerrorTest, EachFamilyEarnsByItsRule) {
    struct Caso {
        const char* nombre;
        Partida partida;
        std::vector<std::string> desbloqueados;
        // Counters held in the store before the game. The game's own counters are new totals, not
        // amounts to add: 40 here and 120 in the game means 120 afterwards.
        std::vector<std::pair<const char*, double>> guardados;
        std::vector<std::string> nuevos;
    };
    // The slide earns one level per game: 4 m gives baba1, then baba2 once baba1 is held. Counters
    // instead earn the levels crossed between the stored and the new value, so ghosts from 40 to
    // 120 give two at once. For first contacts the lowest of the three decides: 25, 80, 80 earns
    // nothing, because 25 must be exceeded, and 25.5, 80, 80 earns vuelolt1.
    const Caso casos[] = {
        {"first game of 900 m", juego(450, 450, 0), {}, {}, {"st1s"}},
        {"launches 50 50 50", juego(50, 50, 50), {"st1s"}, {}, {"vuelost1"}},
        {"slide of 4 m, first", con(juego(0, 0, 0), [](Partida& p) { p.idesbaba = 4; }), {}, {}, {"baba1"}},
        {"slide of 4 m, later", con(juego(0, 0, 0), [](Partida& p) { p.idesbaba = 4; }), {"baba1"}, {}, {"baba2"}},
        {"slide of 4 m, held", con(juego(0, 0, 0), [](Partida& p) { p.idesbaba = 4; }), {"baba1", "baba2", "baba3"}, {}, {}},
        {"slide just short", con(juego(0, 0, 0), [](Partida& p) { p.idesbaba = 0.99; }), {}, {}, {}},
        {"first contacts at exactly 25", con(juego(0, 0, 0), [](Partida& p) { p.disrebotear = {25, 80, 80}; }), {}, {}, {}},
        {"first contacts beyond 25", con(juego(0, 0, 0), [](Partida& p) { p.disrebotear = {25.5, 80, 80}; }), {}, {}, {"vuelolt1"}},
        {"first contacts all beyond 50", con(juego(0, 0, 0), [](Partida& p) { p.disrebotear = {51, 60, 300}; }), {"vuelolt1"}, {}, {"vuelolt2"}},
        {"energy of exactly 10", con(juego(0, 0, 0), [](Partida& p) { p.denergia = 10; }), {}, {}, {}},
        {"energy beyond 10", con(juego(0, 0, 0), [](Partida& p) { p.denergia = 11; }), {}, {}, {"energiat1"}},
        {"energy of 0 (the screen was touched)", con(juego(300, 0, 0), [](Partida& p) { p.denergia = 0; }), {"st1s", "st2s", "st3s"}, {}, {}},
        {"no special and 100 m", con(juego(100, 0, 0), [](Partida& p) { p.blespecial = true; }), {"st1s"}, {}, {"nespecialt1"}},
        {"a special and 100 m", juego(100, 0, 0), {"st1s"}, {}, {}},
        {"no special and 1000 m, later", con(juego(500, 500, 0), [](Partida& p) { p.blespecial = true; }),
         {"st1s", "nespecialt1", "nespecialt2"}, {}, {"st2s", "nespecialt3"}},
        {"ghosts 40 to 120", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("ifantasmas", 120); }), {}, {{"ifantasmas", 40}},
         {"ifantasmas1", "ifantasmas2"}},
        {"slimes stored at 1000", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("ibaba", 2000); }), {}, {{"ibaba", 1000}}, {}},
        {"riders stored at 50", con(juego(0, 0, 0), [](Partida& p) { p.contadores.set("ijinete", 99); }), {}, {{"ijinete", 50}}, {}},
        {"classic counters do not count here", con(juego(0, 0, 0), [](Partida&) {}), {}, {{"ichiles", 5000}}, {}},
    };
    for (const auto& k : casos) EXPECT_EQ(evalua(k.partida, k.desbloqueados, k.guardados), k.nuevos) << k.nombre;
}

TEST_F(ControlFinTerrorTest, OrderIsScoreFlightsSlimeCountersThenMeasures) {
    // 150 m in launches of 50 gives st1s and vuelost1. The counters start from zero, so ibaba at
    // 100 passes two levels and ivoltt at 25 passes two as well.
    Partida p = juego(50, 50, 50);
    p.blespecial = true;
    // Exactly 1 is enough for baba1, whereas 0.99 earns nothing in the table above.
    p.idesbaba = 1;
    p.disrebotear = {30, 30, 30};
    p.denergia = 50;
    p.contadores = Contadores::terror({{"ifantasmas", 50}, {"iarana", 50}, {"ibaba", 100}, {"irana", 50},
                                       {"iexorcista", 10}, {"ibrujos", 10}, {"ivampiros", 10}, {"ijinete", 10},
                                       {"ivoltt", 25}});
    EXPECT_EQ(evalua(p), (std::vector<std::string>{"st1s", "vuelost1", "baba1", "ifantasmas1", "iarana1", "ibaba1",
                                                   "ibaba2", "irana1", "iexorcista1", "ibrujos1", "ivampiros1",
                                                   "ijinete1", "ivoltt1", "ivoltt2", "nespecialt1", "vuelolt1",
                                                   "energiat1"}));
}

TEST_F(ControlFinTerrorTest, TerrorCountersAreWrittenBackAndTheMeasuresReported) {
    // ichiles is a classic key and must keep its 77 when the terror counters are written back.
    io_->logrosIndex.set("ichiles", 77);
    io_->logrosIndex.set("irana", 45);
    ControlFinTerror fin(*io_, catalogo({{"irana1", 40}, {"energiat1", 15}}));
    Partida p = juego(20, 0, 0);
    // Going from 45 to 55 crosses irana1, which pays 40; the energy of 20 is beyond 10 and pays
    // 15, together 55. The 20 m flight, the slide of 0.5 and the contacts with a 0 among them earn
    // nothing.
    p.contadores.set("irana", 55);
    p.contadores.set("ivoltt", 2);
    p.denergia = 20;
    p.idesbaba = 0.5;
    p.disrebotear = {12, 0, 3.5};
    const double antes = io_->monedas;
    fin.terminaJuego(p);

    EXPECT_EQ(fin.nuevos(), (std::vector<std::string>{"irana1", "energiat1"}));
    EXPECT_EQ(io_->monedas - antes, 55);
    EXPECT_EQ(idsRegistrados(), fin.nuevos());
    EXPECT_EQ(Contadores(LogrosIndex::clavesTerror(), io_->logrosIndex), p.contadores);
    EXPECT_EQ(io_->logrosIndex.get("ichiles"), 77);
    // The text is compared exactly, so the key order and whole numbers without a decimal point are
    // part of the format.
    EXPECT_EQ(fin.medidasJson(), R"({"blespecial":false,"idesbaba":0.5,"disrebotear":[12,0,3.5],"denergia":20})");

    // A second store reads the folder afresh, which shows that terminaJuego saves without a
    // separate call.
    auto otra = abre();
    EXPECT_EQ(otra->logrosIndex.get("irana"), 55);
    EXPECT_EQ(otra->logrosIndex.get("ivoltt"), 2);
    EXPECT_EQ(otra->monedas, io_->monedas);
}

}  // namespace
}  // namespace volt::testing
