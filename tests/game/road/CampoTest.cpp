/*
 * Checks how a field of pickups is filled, laid out, refilled and hit. initItems() builds two
 * lists of the same composition from the vehicle and the carried pickup, repopular() lays them in
 * turn into the content layer, and colisiones() walks what lies there and changes the speeds
 * passed to it. The special and its sign are placed apart from the batches. The tests read the
 * field's lists directly and tell whether a pickup is in play by its parent.
 */
#include "RoadFixture.h"
#include "util/UtilEspecial.h"

#include "data/Contadores.h"

#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltEscenario/campo/Campo.h"

#include "engine/display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

using namespace volt;

namespace {

// A field as the round controller lays it out: the scenery at index 0, the vehicle, the HUD.
class CampoTest : public volt::test::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        contenido = engine::Sprite::create();
        contenido->addChild(engine::Sprite::create()); // the scenery
        contenido->addChild(nave);
        interfaz = engine::Sprite::create();
        letrero = LetreroEspecial::create();
        interfaz->addChild(letrero);
        contenido->addChild(interfaz);
        // The layers are handed over here, so they must be complete first. With the scenery, the
        // vehicle and the HUD, an empty field has exactly three children, the number that the
        // reset checks expect.
        clasico = std::make_unique<Campo>(EtapaCampo::Clasico, capas(), &contadores, kPiso, kCentro);
    }
    void TearDown() override {
        // The field was given the vehicle and the layers, so it is released before the base
        // fixture is taken down.
        clasico.reset();
        RoadFixture::TearDown();
    }
    // Every field built from this shares the same content layer, so a second field in one test
    // adds its pickups beside those of clasico.
    Campo::Capas capas() { return {contenido, nave, nullptr, interfaz, letrero}; }

    // Counts by class and loses the order of the slots, which is why the first and last slots are
    // checked separately.
    static std::map<std::string, int> cuenta(const std::vector<PremioPtr>& l) {
        std::map<std::string, int> m;
        for (auto& p : l) ++m[p->clase()];
        return m;
    }
    // Gives a pickup a square picture so that it can be hit.
    static void conTamano(Premio& p, int lado = 50) {
        p.imagen()->setTexture(solido(lado, lado));
        p.imagen()->readjustSize();
    }
    bool enCampo(const PremioPtr& p) const { return p->parent() == contenido.get(); }

    static constexpr double kPiso = 670, kCentro = 360;
    std::shared_ptr<engine::Sprite> contenido, interfaz;
    std::shared_ptr<LetreroEspecial> letrero;
    // Declared before clasico, which holds a pointer to it, so it is also destroyed after the
    // field.
    Contadores contadores = Contadores::clasico();
    std::unique_ptr<Campo> clasico;
};

using Composicion = std::map<std::string, int>;

// One row of the table: the stage, vehicle and carried pickup that go in, and the number of
// pickups of each class that must come out in both lists.
struct CasoSet {
    EtapaCampo etapa;
    const char* nave;
    const char* item;
    Composicion esperado;
    const char* ultimo; // the class of the last slot
};

} // namespace

// A set has 23 slots, and a carried pickup may add a 24th at the end: 2+6+5+5+3+2 is 23 for
// n_roja, while n_chile with p_superchile gives 23+1. The row for n_nube shows a carried pickup
// that adds nothing in the classic stage.
TEST_F(CampoTest, ConjuntosPorVehiculoYPremioLlevado) {
    const CasoSet casos[] = {
        {EtapaCampo::Clasico, "n_roja", "p_vacio",
         {{"Cactus", 2}, {"Nube", 6}, {"Resorte", 5}, {"Chile", 5}, {"Elote", 3}, {"Manzana", 2}}, "Manzana"},
        {EtapaCampo::Clasico, "n_cactus", "p_vacio", {{"Cactus", 3}, {"Vacio", 20}}, "Vacio"},
        {EtapaCampo::Clasico, "n_chile", "p_superchile", {{"Chile", 23}, {"SuperChile", 1}}, "SuperChile"},
        {EtapaCampo::Clasico, "n_elote", "p_superelote", {{"Elote", 23}, {"SuperElote", 1}}, "SuperElote"},
        {EtapaCampo::Clasico, "n_nube", "p_superfantasma", {{"Nube", 23}}, "Nube"},
        {EtapaCampo::Terror, "n_ataud", "p_vacio",
         {{"Arana", 2}, {"Rayo", 7}, {"Fantasma", 5}, {"RanaAzul", 3}, {"RanaRoja", 3}, {"Baba", 3}}, "Baba"},
        {EtapaCampo::Terror, "n_chile", "p_rananegra",
         {{"Arana", 2}, {"Rayo", 7}, {"Fantasma", 5}, {"RanaAzul", 3}, {"RanaRoja", 3}, {"Baba", 3}, {"RanaNegra", 1}},
         "RanaNegra"},
        {EtapaCampo::Terror, "n_ataud", "p_superfantasma",
         {{"Arana", 2}, {"Rayo", 7}, {"Fantasma", 5}, {"RanaAzul", 3}, {"RanaRoja", 3}, {"Baba", 3}, {"SuperFantasma", 1}},
         "SuperFantasma"},
    };
    for (const auto& c : casos) {
        Campo campo(c.etapa, capas(), {}, kPiso, kCentro);
        campo.initItems(c.nave, c.item);
        SCOPED_TRACE(std::string(c.nave) + " " + c.item);
        EXPECT_EQ(cuenta(campo.premios1), c.esperado);
        EXPECT_EQ(cuenta(campo.premios2), c.esperado);
        EXPECT_EQ(campo.premiosi, int(campo.premios1.size()));
        EXPECT_STREQ(campo.premios1.back()->clase(), c.ultimo);
        // The ground slots hold the ground pickups of the set.
        EXPECT_STREQ(campo.premios1[0]->clase(), c.etapa == EtapaCampo::Terror ? "Arana"
                                                 : std::string(c.nave) == "n_roja" || std::string(c.nave) == "n_cactus"
                                                     ? "Cactus"
                                                     : c.esperado.begin()->first.c_str());
        // Two lists of their own objects.
        std::set<const Premio*> distintos;
        for (auto* l : {&campo.premios1, &campo.premios2})
            for (auto& p : *l) distintos.insert(p.get());
        // A set keeps one copy of each pointer, so twice the list size is reached only if no
        // object is repeated within a list or shared between the two.
        EXPECT_EQ(distintos.size(), campo.premios1.size() * 2);
    }
}

TEST_F(CampoTest, CadaPremioCuentaEnSuContador) {
    clasico->initItems("n_roja", "p_superchile");
    // These are addresses of the counters themselves, so the comparison shows which counter a
    // pickup will raise. Elote and Manzana share one. Classes left out of the map, such as Resorte
    // and the extra SuperChile, must have none.
    std::map<std::string, std::int32_t*> esperado = {
        {"Chile", contadores.busca("ichiles")}, {"Elote", contadores.busca("ielotes")},
        {"Manzana", contadores.busca("ielotes")}, {"Cactus", contadores.busca("icactus")},
        {"Nube", contadores.busca("inubes")}};
    for (auto& p : clasico->premios1) {
        auto it = esperado.find(p->clase());
        EXPECT_EQ(p->contador(), it == esperado.end() ? nullptr : it->second) << p->clase();
    }
}

TEST_F(CampoTest, CadaPremioDelTerrorCuentaEnSuContador) {
    // Declared before the field, so the counters outlive the pickups that point at them.
    Contadores terror = Contadores::terror();
    Campo campo(EtapaCampo::Terror, capas(), &terror, kPiso, kCentro);
    campo.initItems("n_ataud", "p_rananegra");
    const std::map<std::string, std::int32_t*> esperado = {
        {"Fantasma", terror.busca("ifantasmas")}, {"Arana", terror.busca("iarana")}, {"Baba", terror.busca("ibaba")},
        {"RanaAzul", terror.busca("irana")},      {"RanaRoja", terror.busca("irana")}, {"RanaNegra", terror.busca("irana")}};
    // This walks the second list, where the classic test walks the first. The three frogs share
    // one counter, and Rayo must have none.
    for (auto& p : campo.premios2) {
        auto it = esperado.find(p->clase());
        EXPECT_EQ(p->contador(), it == esperado.end() ? nullptr : it->second) << p->clase();
    }
}

TEST_F(CampoTest, LosConjuntosSeReusanOSeRehacenEntreJuegos) {
    clasico->initItems("n_roja", "p_superchile");
    // Holding the old pickups keeps them alive after the field drops them. Their parent can still
    // be read, and a new object cannot take the same address and spoil the comparison at the end.
    const PremioPtr primero = clasico->premios1[0];
    const PremioPtr super1 = clasico->premios1[23];
    // Lays the first list, so the extra pickup in slot 23 is in the field and its removal below
    // can be seen.
    clasico->repopular(400, 0);
    ASSERT_TRUE(enCampo(super1));

    // Same vehicle: the same objects; another carried pickup replaces the extra slot.
    clasico->initItems("n_roja", "p_superelote");
    EXPECT_EQ(clasico->premios1[0], primero);
    EXPECT_STREQ(clasico->premios1[23]->clase(), "SuperElote");
    EXPECT_FALSE(enCampo(super1));
    clasico->initItems("n_roja", "p_vacio");
    EXPECT_EQ(clasico->premiosi, 23);
    EXPECT_EQ(clasico->premios1.size(), 23u);

    // Another vehicle: new sets, the old ones out of the field; and back to the standard set.
    clasico->initItems("n_nube", "p_vacio");
    EXPECT_EQ(cuenta(clasico->premios1), (Composicion{{"Nube", 23}}));
    EXPECT_FALSE(enCampo(primero));
    clasico->initItems("n_roja", "p_vacio");
    EXPECT_EQ(cuenta(clasico->premios2).size(), 6u);
    // Going back to the first vehicle builds new objects; the set that was dropped is not brought
    // back.
    EXPECT_NE(clasico->premios1[0], primero);
}

TEST_F(CampoTest, UnLoteCabeEnSusCeldas) {
    clasico->initItems("n_roja", "p_superchile");
    // A batch laid in the frame in which avanceAux reached 5040 begins at 1240 on a 1280 screen.
    double avanceAux = 4990;
    EXPECT_FALSE(clasico->repopularSiToca(avanceAux, 0));
    avanceAux = 5040;
    ASSERT_TRUE(clasico->repopularSiToca(avanceAux, 120));
    // The distance is passed by reference and starts again from 0 once a batch is laid. premiosb
    // turns false, which leaves the second list for the next batch.
    EXPECT_EQ(avanceAux, 0);
    EXPECT_FALSE(clasico->premiosb);

    const auto& l = clasico->premios1;
    const double dif = 1240;
    // The two ground pickups take different columns out of 50, at multiples of 100 from 0 to 4900.
    // yor is the height without the scroll and y adds it: 670 + 120 is 790.
    EXPECT_NE(l[0]->x(), l[1]->x());
    for (int i = 0; i < 2; ++i) {
        const double x = l[std::size_t(i)]->x() - dif;
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 4900);
        EXPECT_EQ(std::fmod(x, 100), 0);
        EXPECT_EQ(l[std::size_t(i)]->yor, kPiso);
        EXPECT_EQ(l[std::size_t(i)]->y(), kPiso + 120);
    }
    std::set<std::pair<double, double>> celdas;
    for (std::size_t i = 2; i < l.size(); ++i) {
        const auto& p = *l[i];
        EXPECT_GE(p.x(), dif);
        EXPECT_LE(p.x(), dif + 4999);
        EXPECT_GE(p.yor, -1700);
        EXPECT_LE(p.yor, 260);
        // Heights run from -1700 to 260 in steps of 40, which makes 50 rows.
        EXPECT_EQ(std::fmod(p.yor + 1700, 40), 0);
        EXPECT_FLOAT_EQ(p.y(), float(p.yor + 120));
        celdas.insert({p.x(), p.yor});
    }
    // Equal positions would fall together in the set, so this size means that no two pickups in
    // the air share a place.
    EXPECT_EQ(celdas.size(), l.size() - 2);
    for (auto& p : l) {
        EXPECT_TRUE(p->activo && p->visible() && enCampo(p));
    }
    for (auto& p : clasico->premios2) EXPECT_FALSE(enCampo(p));
    // The vehicle and then the HUD stay on top of the pickups.
    const int n = contenido->numChildren();
    EXPECT_EQ(contenido->getChildAt(n - 1), interfaz.get());
    EXPECT_EQ(contenido->getChildAt(n - 2), nave.get());
}

TEST_F(CampoTest, LaDisposicionDependeSoloDeLaSemilla) {
    auto disposicion = [&](Campo& c) {
        std::vector<std::pair<float, double>> v;
        for (auto& p : c.premios1) v.push_back({p->x(), p->yor});
        return v;
    };
    Random::seed(2026);
    clasico->initItems("n_roja", "p_vacio");
    clasico->repopular(400, 0);
    const auto a = disposicion(*clasico);
    Campo otro(EtapaCampo::Clasico, capas(), {}, kPiso, kCentro);
    otro.initItems("n_roja", "p_vacio");
    // The first field was seeded before initItems() and this one after it. Equal layouts therefore
    // also require that initItems() draws no random numbers; a draw there would shift the ones
    // that repopular() uses.
    Random::seed(2026);
    otro.repopular(400, 0);
    EXPECT_EQ(disposicion(otro), a);
}

TEST_F(CampoTest, LosLotesAlternanLosDosConjuntosYUnTomadoVuelveAActivarse) {
    clasico->initItems("n_roja", "p_vacio");
    clasico->repopular(400, 0);
    // Puts the pickup in the state of one already taken, inactive and hidden, so the third batch
    // has something to restore.
    clasico->premios1[5]->activo = false;
    clasico->premios1[5]->setVisible(false);
    // The second batch uses the other list, so the pickups of the first stay where they are. The
    // third comes back to the first list and has to switch the taken one on again.
    clasico->repopular(1280, 0);
    for (auto& p : clasico->premios1) EXPECT_TRUE(enCampo(p)); // the previous batch is left alone
    for (auto& p : clasico->premios2) EXPECT_TRUE(enCampo(p));
    clasico->repopular(1280, 0);
    EXPECT_TRUE(clasico->premios1[5]->activo);
    EXPECT_TRUE(clasico->premios1[5]->visible());
    clasico->repopularReset();
    // What remains is the scenery, the vehicle and the HUD.
    EXPECT_EQ(contenido->numChildren(), 3);

    // An empty field (physics checks) receives neither pickups nor a special.
    clasico->vacio = true;
    clasico->setEspeciales(test::especiales({"e_ovni", "e_ovni", "e_ovni", "e_ovni"}));
    clasico->repopular(400, 0);
    clasico->repopularEspecial(0);
    EXPECT_EQ(contenido->numChildren(), 3);
    EXPECT_FALSE(clasico->especial);
}

TEST_F(CampoTest, ColisionesUnSoloPremioPorCuadroEnOrdenDeDibujo) {
    std::ostringstream log;
    EventLog::setSink(&log);
    clasico->initItems("n_roja", "p_vacio");
    clasico->repopularReset();
    // The vehicle at (160, 670), level: its box spans x 122-198 and y 602-678.
    nave->setRotacion(0);
    nave->setPoder(20);
    // Slots 0 and 13 hold a Cactus and a Chile. Both get the same size and place, so the order in
    // which they were added to the layer is all that decides which is hit first.
    PremioPtr cactus = clasico->premios1[0], chile = clasico->premios1[13];
    for (auto& p : {cactus, chile}) {
        conTamano(*p);
        // With the pivot at the top, a picture of 50 at y 620 covers 620 to 670, inside the
        // vehicle's box.
        p->setPivotY(0);
        p->setPosition(150, 620);
        contenido->addChild(p);
    }
    double dx = 30, dy = 5;
    // dx and dy are read and written: the cactus turns 30 and 5 into 60 and -60. The chile under
    // the same box stays active and uncounted, as one pickup ends the walk for this frame.
    Campo::Golpe g = clasico->colisiones(dx, dy, *nave);
    ASSERT_TRUE(g);
    EXPECT_EQ(g.premio, cactus.get());
    EXPECT_EQ(dx, 60);
    EXPECT_EQ(dy, -60);
    EXPECT_TRUE(chile->activo);
    EXPECT_EQ(contadores.get("icactus"), 1);
    EXPECT_EQ(contadores.get("ichiles"), 0);
    EXPECT_NE(log.str().find(R"("event":"pickup")"), std::string::npos);
    EXPECT_NE(log.str().find(R"("clase":"Cactus","dx0":30,"dy0":5,"dx":60,"dy":-60,"rotation":0,"poder0":20,"poder":20)"),
              std::string::npos)
        << log.str();

    // The cactus is spent: the chile acts in the next frame.
    g = clasico->colisiones(dx, dy, *nave);
    EXPECT_EQ(g.premio, chile.get());
    // The chile adds 40 to the speed the cactus left: 60 + 40.
    EXPECT_EQ(dx, 100);
    EXPECT_EQ(contadores.get("ichiles"), 1);
    EXPECT_FALSE(clasico->colisiones(dx, dy, *nave));
}

TEST_F(CampoTest, ColisionesIgnoranLoLejanoLoAltoYLoVacio) {
    clasico->initItems("n_cactus", "p_vacio");
    clasico->repopularReset();
    nave->setRotacion(0);
    nave->setPosY(300); // box y 232-308; pickups above y 260 are out of reach
    auto coloca = [&](const PremioPtr& p, float x, float y, float pivotX) {
        p->setPivot(pivotX, 0);
        p->setPosition(x, y);
        contenido->addChild(p);
    };
    // This vehicle's set starts with three cacti, so slot 3 is the first Vacio, a pickup without a
    // picture.
    PremioPtr lejos = clasico->premios1[0], alto = clasico->premios1[1], vacio = clasico->premios1[3];
    conTamano(*lejos, 200);
    conTamano(*alto);
    coloca(lejos, 260, 250, 150); // reaches into the box from x 110, but stands at x 260
    coloca(alto, 150, 259, 0);
    coloca(vacio, 150, 280, 0);   // no picture, no size
    double dx = 30, dy = 5;
    EXPECT_FALSE(clasico->colisiones(dx, dy, *nave));
    // One unit lower the same pickup is hit, so the limit of 260 itself is within reach.
    alto->setY(260);
    EXPECT_EQ(clasico->colisiones(dx, dy, *nave).premio, alto.get());
}

TEST_F(CampoTest, ElEspecialInerteNoHaceNadaYElActivoSeTomaSinGastarElCuadro) {
    clasico->initItems("n_roja", "p_vacio");
    clasico->repopularReset();
    clasico->setEspeciales(test::especiales({"e_lucha", "e_lucha", "e_lucha", "e_lucha"}));
    // Fixes the choice of special. The four names are equal as well, so the subtype below holds
    // whichever index is used.
    clasico->eligeEspecial = [] { return 2; };
    clasico->repopularEspecial(0);
    ASSERT_TRUE(clasico->especialEnCampo());
    EXPECT_EQ(clasico->especial->tipo, "especial");
    EXPECT_EQ(clasico->especialSubtipo, "lucha");
    EXPECT_EQ(clasico->especial->x(), 10000);
    EXPECT_EQ(clasico->especial->yor, 720 - 60);

    auto& imagen = *static_cast<Especial&>(*clasico->especial).img;
    imagen.setTexture(solido(60, 60));
    imagen.readjustSize();
    // Moves the special from x 10000 onto the vehicle, where it overlaps the box together with the
    // chile.
    clasico->especial->setPosition(160, 640);
    PremioPtr chile = clasico->premios1[13];
    conTamano(*chile);
    chile->setPosition(150, 620);
    contenido->addChild(chile);
    double dx = 30, dy = 0;
    nave->setRotacion(0);

    // Inert: the walk goes past it to the chile.
    EXPECT_EQ(clasico->colisiones(dx, dy, *nave).premio, chile.get());
    EXPECT_TRUE(clasico->especialEnCampo());

    // With the activation in place the special is taken out of the field and the walk goes on.
    chile->activo = true;
    int tocados = 0;
    // The callback runs once the special has left the field, while clasico->especial still points
    // at it. The walk then goes on to the chile, which adds its 40: 30 becomes 70.
    clasico->onEspecial = [&](Premio& e) {
        EXPECT_EQ(&e, clasico->especial.get());
        EXPECT_FALSE(clasico->especialEnCampo());
        ++tocados;
    };
    dx = 30;
    EXPECT_EQ(clasico->colisiones(dx, dy, *nave).premio, chile.get());
    EXPECT_EQ(tocados, 1);
    EXPECT_EQ(dx, 70);
}

TEST_F(CampoTest, AlturasDelEspecial) {
    struct Fija {
        EtapaCampo e;
        const char* s;
        double yor;
    };
    // 660 is the screen height of 720 less 60, the place of the specials that stand near the
    // ground. The other two heights are fixed and do not follow the screen.
    for (const Fija& f : {Fija{EtapaCampo::Clasico, "lucha", 660}, Fija{EtapaCampo::Clasico, "puerco", 660},
                          Fija{EtapaCampo::Clasico, "corre", 660}, Fija{EtapaCampo::Clasico, "satelite", -3500},
                          Fija{EtapaCampo::Terror, "jinete", 660}, Fija{EtapaCampo::Terror, "zombi", 660},
                          Fija{EtapaCampo::Terror, "brujos", 0}})
        EXPECT_EQ(Campo::alturaEspecial(f.e, f.s, 720, kCentro), f.yor) << f.s;
    // These two heights are drawn at random, so many draws are checked for range and whole values.
    // With the centre at 360, umbra lies from -390 to 360 and ovni from -1640 to 360.
    for (int i = 0; i < 500; ++i) {
        const double u = Campo::alturaEspecial(EtapaCampo::Clasico, "umbra", 720, kCentro);
        const double o = Campo::alturaEspecial(EtapaCampo::Clasico, "ovni", 720, kCentro);
        EXPECT_TRUE(u >= kCentro - 750 && u <= kCentro && u == std::floor(u)) << u;
        EXPECT_TRUE(o >= kCentro - 2000 && o <= kCentro && o == std::floor(o)) << o;
    }
}

TEST_F(CampoTest, ElEspecialSeColocaConSuLetreroYElLetreroLoSigue) {
    // Four equal entries make the result independent of which one the field picks.
    clasico->setEspeciales(test::especiales({"e_satelite", "e_satelite", "e_satelite", "e_satelite"}));
    // Shown beforehand, so the test can see that placing a new special hides the sign and moves it
    // back to lright.
    letrero->setVisible(true);
    clasico->repopularEspecial(200);
    EXPECT_EQ(clasico->especial->y(), -3500 + 200);
    EXPECT_FALSE(letrero->visible());
    EXPECT_EQ(letrero->x(), letrero->lright);

    // Beyond 5000 the sign waits; nearer, it follows the special at the top edge.
    clasico->especial->setX(5000);
    clasico->actualizaLetrero();
    EXPECT_FALSE(letrero->visible());
    clasico->especial->setX(4999);
    clasico->actualizaLetrero();
    EXPECT_TRUE(letrero->visible());
    EXPECT_EQ(letrero->y(), 30);
    EXPECT_EQ(letrero->x(), 1250);
    // The special is at y -3300, far above the sign at y 30, and the arrow's rotation is negative
    // for it.
    EXPECT_LT(letrero->flecha()->rotation(), 0);
}

// Whatever block the rotation is in, eight calls in a row cover a whole block of four.
TEST(EspecialRandom, CadaBloqueDeCuatroLosTraeATodos) {
    std::set<int> vistos;
    // Earlier calls may have used part of a block. If two of its four are left, calls 3 to 6 make
    // up the next whole block; four calls alone could straddle two blocks and repeat a number.
    for (int i = 0; i < 8; ++i) {
        const int k = UtilEspecial::especialRandom();
        ASSERT_TRUE(k >= 0 && k < 4);
        vistos.insert(k);
    }
    EXPECT_EQ(vistos.size(), 4u);
}
