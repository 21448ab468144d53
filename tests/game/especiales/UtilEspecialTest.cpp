#include "VoltMain.h"
#include "util/Random.h"
#include "util/UtilEspecial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace volt::test {
namespace {

bool esPermutacion(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v == std::vector<int>{0, 1, 2, 3};
}

// The first call of the application makes a permutation and gives its first element, the next three
// give the rest of it, and the fifth starts a new one. (Each test runs in a process of its own.)
TEST(UtilEspecial, PrimeraLlamadaYBloquesDeCuatro) {
    ASSERT_TRUE(UtilEspecial::numerosRandom().empty()) << "needs a process in which no special was placed yet";
    Random::seed(3);
    for (int bloque = 0; bloque < 3; ++bloque) {
        const int primero = UtilEspecial::especialRandom();
        const std::vector<int> perm = UtilEspecial::numerosRandom();
        ASSERT_TRUE(esPermutacion(perm)) << bloque;
        EXPECT_EQ(primero, perm[0]);
        EXPECT_EQ(UtilEspecial::indice(), 0);
        for (int k = 1; k < 4; ++k) {
            EXPECT_EQ(UtilEspecial::especialRandom(), perm[std::size_t(k)]);
            EXPECT_EQ(UtilEspecial::numerosRandom(), perm) << "the block is drawn once";
        }
    }
}

// Every block of four placements shows each special once; across a block boundary the same special
// may come twice in a row, and only there.
TEST(UtilEspecial, CadaBloqueMuestraLosCuatro) {
    ASSERT_TRUE(UtilEspecial::numerosRandom().empty()) << "needs a process in which no special was placed yet";
    Random::seed(5);
    std::vector<int> orden;
    for (int k = 0; k < 400; ++k) orden.push_back(UtilEspecial::especialRandom());
    int repetidos = 0;
    for (std::size_t b = 0; b < orden.size(); b += 4) {
        EXPECT_TRUE(esPermutacion({orden.begin() + long(b), orden.begin() + long(b + 4)})) << b;
        if (b + 4 < orden.size() && orden[b + 3] == orden[b + 4]) ++repetidos;
    }
    EXPECT_GT(repetidos, 0) << "a boundary repeat comes about once in four blocks";
    for (std::size_t k = 1; k < orden.size(); ++k) {
        if (orden[k] == orden[k - 1]) {
            EXPECT_EQ(k % 4, 0u) << "a repeat inside a block, at " << k;
        }
    }
}

TEST(UtilEspecial, ElFadeSeCreaUnaVez) {
    EXPECT_FALSE(UtilEspecial::getFade());
    VoltMain::screenWidth = 1280;
    VoltMain::screenHeight = 720;
    UtilEspecial::initFade();
    const auto fade = UtilEspecial::getFade();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->color(), 0xFFFFFFu);
    EXPECT_FLOAT_EQ(fade->width(), 1280);
    EXPECT_FLOAT_EQ(fade->height(), 720);
    VoltMain::screenWidth = 800;
    UtilEspecial::initFade();
    EXPECT_EQ(UtilEspecial::getFade(), fade);
    EXPECT_FLOAT_EQ(UtilEspecial::getFade()->width(), 1280);
}

} // namespace
} // namespace volt::test
