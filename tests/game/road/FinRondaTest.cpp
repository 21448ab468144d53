/*
 * Tests the rules applied when a launch ends and the random draws used to place things, without an
 * application or a stage. The FinRonda calls are plain static functions: they take the launch's
 * figures and return a value or write into variables the caller passes in, so the tests can carry
 * that state from call to call. The RandomXY tests seed the shared generator first where they
 * draw, and check properties such as distinct cells rather than an exact sequence.
 */
#include "util/EventLog.h"
#include "util/RandomXY.h"
#include "util/Random.h"
#include "voltEscenario/FinRonda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

using namespace volt;

// The rows sit on both sides of the limits: 19 metres still gives the first phrase and 20 the
// second. A limit therefore belongs to the higher phrase.
TEST(FinRonda, ComentarioPorMetros) {
    const std::pair<double, const char*> casos[] = {{1, "frase1"},   {19, "frase1"},  {20, "frase2"},  {49, "frase2"},
                                                    {50, "frase3"},  {99, "frase3"},  {100, "frase4"}, {199, "frase4"},
                                                    {200, "frase5"}, {499, "frase5"}, {500, "frase6"}, {4000, "frase6"}};
    for (auto [m, k] : casos) EXPECT_STREQ(FinRonda::mensajePorMetros(m), k) << m;
}

// Three sources in order of priority: a message already set, then for zero metres a hint chosen by
// the angle, then the phrase for the metres. At zero metres 36 degrees blames the force and 45 the
// inclination, so the change lies between them.
TEST(FinRonda, MensajeAlFinDelLanzamiento) {
    struct Caso {
        double metros;
        const char* mensaje;
        double grados;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, "upsInclinacion", -90, "upsInclinacion"}, // a failure keeps its message
        {0, "upsFuerza", 45, "upsFuerza"},
        {0, "", 45, "inclinacion"},                   // aimed into the ground
        {0, "", 81, "inclinacion"},
        {0, "", 36, "fuerza"},
        {0, "", -45, "fuerza"},
        {24, "", 45, "frase2"},
        {500, "", 0, "frase6"},
    };
    for (const auto& c : casos) EXPECT_EQ(FinRonda::mensajeFin(c.metros, c.mensaje, c.grados), c.esperado) << c.metros << " " << c.grados;
}

TEST(FinRonda, ChoqueFuerteMasAllaDe100Metros) {
    EXPECT_TRUE(FinRonda::cuentaVolt("choque2", 101));
    EXPECT_FALSE(FinRonda::cuentaVolt("choque2", 100));
    EXPECT_FALSE(FinRonda::cuentaVolt("choque1", 300));
    EXPECT_FALSE(FinRonda::cuentaVolt("normal", 300));
}

// The rows stop just short of one condition at a time: 99 metres, a height of 5999.9 or a bounce
// of 199 is not enough, while 100, 6000 and 200 are.
TEST(FinRonda, LogrosDeCadaLanzamiento) {
    struct Caso {
        int vida;
        double metros, ymax, disrebote;
        std::vector<std::string> ids;
    };
    const Caso casos[] = {
        {1, 100, 6000, 0, {"espacio"}},
        {1, 99, 9000, 0, {}},
        {1, 300, 5999.9, 0, {}},
        {2, 300, 9000, 0, {}}, // "espacio" is for the first launch only
        {3, 250, 0, 200, {"vuelopiso"}},
        {2, 250, 0, 199, {}},
        {1, 400, 7000, 210, {"espacio", "vuelopiso"}},
    };
    for (const auto& c : casos) {
        // A fresh list for each row, since the function appends to whatever the list already
        // holds.
        std::vector<std::string> ids;
        FinRonda::logrosLanzamiento(c.vida, c.metros, c.ymax, c.disrebote, ids);
        EXPECT_EQ(ids, c.ids) << "vida " << c.vida << " metros " << c.metros;
    }
    // Each launch of a game may add "vuelopiso" again; the evaluation drops the repeats.
    std::vector<std::string> juego;
    for (int vida = 1; vida <= 3; ++vida) FinRonda::logrosLanzamiento(vida, 250, 0, 220, juego);
    EXPECT_EQ(juego, std::vector<std::string>(3, "vuelopiso"));
}

// The counter and the flag belong to the caller and carry over between touches. Three touches
// clear the flag but award nothing; after five the id is present once, although the count has gone
// on to 5.
TEST(FinRonda, CuartoEspecialSeguido) {
    std::int32_t iesp = 0;
    bool blespecial = true;
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) FinRonda::especialTocado(iesp, blespecial, ids);
    EXPECT_FALSE(blespecial);
    EXPECT_TRUE(ids.empty());
    FinRonda::especialTocado(iesp, blespecial, ids);
    FinRonda::especialTocado(iesp, blespecial, ids);
    EXPECT_EQ(iesp, 5);
    EXPECT_EQ(ids, std::vector<std::string>{"especial5"});
}

// The launch number picks the slot, so launch 1 writes index 0. The energy keeps the 30 of the
// first launch: neither the 40 of the second nor the 0 of the third replaces it. With the flag
// false nothing is recorded there.
TEST(FinRonda, RegistrosDelTerror) {
    std::array<double, 3> dis{};
    double denergia = 0;
    FinRonda::registraTerror(1, 8, 30, true, dis, denergia);
    FinRonda::registraTerror(2, 15, 40, true, dis, denergia);
    FinRonda::registraTerror(3, 0, 0, true, dis, denergia);
    EXPECT_EQ(dis, (std::array<double, 3>{8, 15, 0}));
    EXPECT_EQ(denergia, 30);
    double sinTurbinas = 0;
    FinRonda::registraTerror(1, 8, 30, false, dis, sinTurbinas);
    EXPECT_EQ(sinTurbinas, 0);
}

// Launches count from 1 and score slots from 0. A fourth launch has no slot and gets -1, which
// must not be used as an index.
TEST(FinRonda, JuegoDeTresLanzamientos) {
    EXPECT_EQ(FinRonda::indiceScore(1), 0);
    EXPECT_EQ(FinRonda::indiceScore(3), 2);
    EXPECT_EQ(FinRonda::indiceScore(4), -1);
    EXPECT_FALSE(FinRonda::terminaJuego(2));
    EXPECT_TRUE(FinRonda::terminaJuego(3));
}

TEST(FinRonda, Numeros) {
    EXPECT_EQ(FinRonda::numero(24), "24");
    EXPECT_EQ(FinRonda::numero(0), "0");
    EXPECT_EQ(FinRonda::numero(12.5), "12.5");
    EXPECT_EQ(FinRonda::numero(1613.8), "1613.8");
}

// Both ends of most ranges are listed; a limit opens the next level, so 99 is level 1 and 100 is
// level 2. Level 11 has no upper limit among these rows.
TEST(RandomXY, NivelPorTotal) {
    const std::pair<double, int> casos[] = {{0, 1},    {99, 1},    {100, 2},   {199, 2},   {299, 3},  {300, 4},
                                            {499, 5},  {500, 6},   {749, 6},   {750, 7},   {999, 7},  {1000, 8},
                                            {1499, 8}, {1500, 9},  {1999, 9},  {2000, 10}, {2999, 10}, {3000, 11},
                                            {9999, 11}};
    for (auto [t, n] : casos) EXPECT_EQ(RandomXY::getNivel(t), n) << t;
}

TEST(RandomXY, CeldasDistintasDeLaRejilla) {
    Random::seed(11);
    // 2 x 3 cells of 10 x 20: every draw of all six gives each corner once.
    auto todos = RandomXY::coordenadasXY(6, 20, 60, 10, 20);
    // A set drops repeats, so a cell drawn twice would leave fewer than six corners and fail the
    // comparison.
    std::set<std::pair<double, double>> esquinas;
    for (auto p : todos) esquinas.insert({p.x, p.y});
    EXPECT_EQ(esquinas, (std::set<std::pair<double, double>>{{0, 0}, {10, 0}, {0, 20}, {10, 20}, {0, 40}, {10, 40}}));

    // The ground draw: y always 0, x a multiple of 100 below 5000.
    for (int i = 0; i < 50; ++i) {
        // 5000 / 100 gives 50 cells in a single row, the last starting at 4900. With one row, two
        // distinct cells must differ in x.
        auto suelo = RandomXY::coordenadasXY(2, 5000, 1, 100, 1);
        ASSERT_EQ(suelo.size(), 2u);
        EXPECT_NE(suelo[0].x, suelo[1].x);
        for (auto p : suelo) EXPECT_TRUE(p.y == 0 && std::fmod(p.x, 100) == 0 && p.x <= 4900);
    }
}

TEST(RandomXY, NumerosSinRepetir) {
    Random::seed(3);
    auto v = RandomXY::numerosRandom(5, 5);
    // The order of the draw is random, so it is sorted before comparing; a repeated number would
    // still show.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{0, 1, 2, 3, 4}));
    // More numbers than the range holds: all of them, rather than drawing for ever.
    EXPECT_EQ(RandomXY::numerosRandom(7, 5).size(), 5u);
    EXPECT_TRUE(RandomXY::numerosRandom(3, 0).empty());
}
