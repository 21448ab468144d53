/*
 * Checks what a pickup does to the vehicle that touches it. A table lists the state before and
 * after one hit, and a single parameterised test runs each row: it creates the pickup through the
 * registry, prepares the vehicle, calls bonus and compares velocity, fuel, flags, counter and
 * sound. The velocity comes back in the result, while fuel and the carried items change on the
 * vehicle itself. Two further tests cover what one row cannot: repeated hits by the same pickup,
 * and a vehicle of the classic type.
 */
#include "RoadFixture.h"

#include "moviles/RegistroPremios.h"
#include "voltTerror/items/Rayo.h"


#include <cmath>
#include <functional>

using namespace volt;
using volt::test::RoadFixture;

namespace {

constexpr double kPi = 3.141592653589793;

// An id the registry does not know gives a null pointer, which the parameterised test stops on
// before using it.
PremioPtr crea(std::string_view id) {
    const EntradaPremio* e = RegistroPremios::busca(id);
    return e ? e->crea() : nullptr;
}

// One hit: the pickup, what the vehicle carries, the velocity and fuel in, and everything the rule
// should leave behind.
struct Caso {
    // Also becomes part of the test's name, so it must stay unique after its punctuation has been
    // replaced.
    const char* nombre;
    // A factory rather than a finished pickup: the table is built during static initialisation,
    // before a fixture has started the application.
    std::function<PremioPtr()> crea;
    double dx, dy, r, poder;
    bool resorteb;     // classic spring carried before
    int resorteBan;    // terror frog carried before
    int babaBan;       // terror slime before
    // expected
    double dx1, dy1, poder1;
    bool activo, visible;
    // How much the hit adds to the pickup's counter, not its final value.
    int cuenta;
    const char* sonido; // "" for none
    bool resorteb1;
    int resorteBan1;
    int babaBan1;
};

// Attitude -45 degrees: the vehicle rises; cos and sin of it scale the pushes.
const double kC = std::cos(-kPi / 4), kS = std::sin(-kPi / 4);

// Chile pushes by 40 along the cosine and 30 along the sine of the attitude: at -45 degrees (30,
// -30) becomes about (58.3, -51.2), and in level flight 10 becomes 50. Elote and manzana raise a
// tank of 3 to 20 but leave 35 alone. A cloud turns a fall of 10 into a rise of 25. A frog
// replaces one of lower number; the same frog again is refused and stays active. The bolt takes 5
// from dy and adds 2.5 fuel, so 39 stops at the cap of 40.
const Caso kCasos[] = {
    // classic
    {"chile en vuelo horizontal", [] { return crea("Chile"); }, 10, 0, 0, 20, false, 0, 0,
     50, 0, 20, false, false, 1, "chile", false, 0, 0},
    {"chile subiendo a -45", [] { return crea("Chile"); }, 30, -30, -kPi / 4, 20, false, 0, 0,
     30 + 40 * kC, -30 + 30 * kS, 20, false, false, 1, "chile", false, 0, 0},
    {"superchile a -45", [] { return crea("SuperChile"); }, 30, -30, -kPi / 4, 20, false, 0, 0,
     30 + 60 * kC, -30 + 20 * kS, 20, false, false, 0, "auxiliar", false, 0, 0},
    {"elote con tanque bajo", [] { return crea("Elote"); }, 12, 3, 0.2, 3, false, 0, 0,
     12, 3, 20, false, false, 1, "manzana", false, 0, 0},
    {"elote con tanque lleno de mas", [] { return crea("Elote"); }, 12, 3, 0.2, 35, false, 0, 0,
     12, 3, 35, false, false, 1, "manzana", false, 0, 0},
    {"manzana con tanque bajo", [] { return crea("Manzana"); }, 12, 3, 0.2, 3, false, 0, 0,
     12, 3, 20, false, false, 1, "manzana", false, 0, 0},
    {"manzana con tanque lleno de mas", [] { return crea("Manzana"); }, 12, 3, 0.2, 35, false, 0, 0,
     12, 3, 35, false, false, 1, "manzana", false, 0, 0},
    {"superelote", [] { return crea("SuperElote"); }, 12, 3, 0.2, 35, false, 0, 0,
     12, 3, 40, false, false, 0, "auxiliar", false, 0, 0},
    {"cactus", [] { return crea("Cactus"); }, 12, 30, 1.1, 20, false, 0, 0,
     60, -60, 20, false, true, 1, "cactus", false, 0, 0},
    {"resorte sin resorte", [] { return crea("Resorte"); }, 12, 30, 1.1, 20, false, 0, 0,
     12, 30, 20, false, false, 0, "resorte", true, 0, 0},
    {"resorte con resorte", [] { return crea("Resorte"); }, 12, 30, 1.1, 20, true, 0, 0,
     12, 30, 20, true, true, 0, "", true, 0, 0},
    {"nube cayendo a 10", [] { return crea("Nube"); }, 30, 10, 0.3, 20, false, 0, 0,
     30, -25, 20, false, true, 1, "nube", false, 0, 0},
    {"nube cayendo a 40", [] { return crea("Nube"); }, 30, 40, 0.9, 20, false, 0, 0,
     30, -40, 20, false, true, 1, "nube", false, 0, 0},
    {"nube subiendo a -20, dx 5", [] { return crea("Nube"); }, 5, -20, -1.3, 20, false, 0, 0,
     20, -35, 20, false, true, 1, "nube", false, 0, 0},
    {"vacio", [] { return crea("Vacio"); }, 5, -20, -1.3, 20, false, 0, 0,
     5, -20, 20, true, true, 0, "", false, 0, 0},
    // terror
    {"fantasma subiendo a -45", [] { return crea("Fantasma"); }, 30, -30, -kPi / 4, 20, false, 0, 0,
     30 + 40 * kC, -30 + 30 * kS, 20, false, false, 1, "fantasma", false, 0, 0},
    {"superfantasma en vuelo horizontal", [] { return crea("SuperFantasma"); }, 10, 0, 0, 20, false, 0, 0,
     70, 0, 20, false, false, 0, "auxiliar", false, 0, 0},
    {"arana", [] { return crea("Arana"); }, 12, 30, 1.1, 20, false, 0, 0,
     45, -45, 20, false, true, 1, "arana", false, 0, 0},
    {"rana azul sin rana", [] { return crea("RanaAzul"); }, 12, 30, 1.1, 20, false, 0, 0,
     12, 30, 20, false, false, 1, "rana", false, 1, 0},
    {"rana azul con rana azul", [] { return crea("RanaAzul"); }, 12, 30, 1.1, 20, false, 1, 0,
     12, 30, 20, true, true, 0, "", false, 1, 0},
    {"rana roja sobre rana azul", [] { return crea("RanaRoja"); }, 12, 30, 1.1, 20, false, 1, 0,
     12, 30, 20, false, false, 1, "rana", false, 2, 0},
    {"rana negra sobre rana roja", [] { return crea("RanaNegra"); }, 12, 30, 1.1, 20, false, 2, 0,
     12, 30, 20, false, false, 1, "rana", false, 3, 0},
    {"baba limpio", [] { return crea("Baba"); }, 12, 30, 1.1, 20, false, 0, 0,
     12, 30, 20, false, false, 1, "baba", false, 0, 1},
    {"baba ya embabado", [] { return crea("Baba"); }, 12, 30, 1.1, 20, false, 0, 1,
     12, 30, 20, true, true, 0, "", false, 0, 1},
    {"rayo", [] { return crea("Rayo"); }, 12, 30, 1.1, 20, false, 0, 0,
     12, 25, 22.5, true, true, 0, "rayo", false, 0, 0},
    {"rayo con tanque casi lleno de mas", [] { return crea("Rayo"); }, 12, 30, 1.1, 39, false, 0, 0,
     12, 25, 40, true, true, 0, "rayo", false, 0, 0},
};

// RoadFixture already derives from the test base class, so just the parameter interface is added;
// TestWithParam would bring in that base a second time.
class Reglas : public RoadFixture, public ::testing::WithParamInterface<Caso> {};

} // namespace

TEST_P(Reglas, UnGolpe) {
    const Caso& c = GetParam();
    PremioPtr p = c.crea();
    ASSERT_TRUE(p);
    // Starts at 5 rather than 0, so that adding one can be told from setting the counter to one.
    std::int32_t contador = 5;
    p->setContador(&contador);
    // bonus receives no angle or fuel of its own, so what a rule needs beyond the velocity must be
    // on the vehicle before the call.
    nave->setRotacion(c.r);
    nave->setPoder(c.poder);
    nave->resorteb = c.resorteb;
    nave->resorteBan = c.resorteBan;
    nave->babaBan = c.babaBan;

    ASSERT_EQ(p->tipo, "premio");
    ASSERT_TRUE(p->activo);
    auto r = p->bonus(c.dx, c.dy, *nave);
    // Stops here on an empty result, because the following lines dereference it.
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->dx, c.dx1, 1e-9);
    EXPECT_NEAR(r->dy, c.dy1, 1e-9);
    EXPECT_FALSE(r->termina);
    EXPECT_DOUBLE_EQ(nave->poder(), c.poder1);
    EXPECT_EQ(p->activo, c.activo);
    // Checked apart from activo since the two can differ: a cactus is spent after the hit but
    // remains in view, while a chile disappears.
    EXPECT_EQ(p->visible(), c.visible);
    EXPECT_EQ(contador, 5 + c.cuenta);
    // Comparing the whole list also catches a sound played twice or an extra one beside the
    // expected.
    if (*c.sonido) EXPECT_EQ(espia->items, std::vector<std::string>{c.sonido});
    else EXPECT_TRUE(espia->items.empty());
    EXPECT_EQ(nave->resorteb, c.resorteb1);
    EXPECT_EQ(nave->resorteBan, c.resorteBan1);
    EXPECT_EQ(nave->babaBan, c.babaBan1);
}

// Test names may hold just letters, digits and underscores, so "chile subiendo a -45" becomes
// "chile_subiendo_a__45". The cast is needed because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Premios, Reglas, ::testing::ValuesIn(kCasos), [](const auto& info) {
    std::string n;
    for (const char* s = info.param.nombre; *s; ++s) n += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
    return n;
});

// A lightning bolt acts in every frame the vehicle stays inside it: ten frames lift dy by 50 and
// add fuel up to the cap of 40.
TEST_F(RoadFixture, RayoActuaCadaCuadroHastaElTope) {
    auto rayo = Rayo::create();
    nave->setPoder(20);
    double dx = 20, dy = 10;
    for (int i = 0; i < 10; ++i) {
        // The result is fed back as the next frame's velocity, as in a flight; otherwise dy would
        // stay at 5 however many frames ran.
        auto r = rayo->bonus(dx, dy, *nave);
        dx = r->dx;
        dy = r->dy;
    }
    EXPECT_DOUBLE_EQ(dy, -40);
    EXPECT_DOUBLE_EQ(dx, 20);
    // From 20, eight frames of 2.5 reach 40; the last two add nothing, yet still lift the vehicle
    // and play the sound.
    EXPECT_DOUBLE_EQ(nave->poder(), 40);
    EXPECT_TRUE(rayo->activo);
    EXPECT_EQ(espia->items.size(), 10u);
}

// The frogs and the slime need the terror vehicle; on a classic one they change nothing.
TEST_F(RoadFixture, RanaYBabaSobreNaveClasicaNoHacenNada) {
    // A plain Nave instead of the fixture's NaveTerror.
    auto clasica = Nave::create(360);
    clasica->initTrajes();
    for (PremioPtr p : {crea("RanaAzul"), crea("Baba")}) {
        auto r = p->bonus(12, 30, *clasica);
        EXPECT_EQ(r->dx, 12);
        EXPECT_EQ(r->dy, 30);
        // The refused pickup is not used up, and the empty sound list below shows that the refusal
        // is silent.
        EXPECT_TRUE(p->activo) << p->clase();
    }
    EXPECT_TRUE(espia->items.empty());
}
