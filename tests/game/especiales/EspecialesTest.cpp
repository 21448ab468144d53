#include "RondaFixture.h"
#include "Escena.h"

#include "engine/animation/Juggler.h"
#include "voltClasico/especiales/topgus/EspecialTopgus.h"
#include "voltEscenario/arte/Nave.h"
#include "voltEscenario/campo/Campo.h"
#include "voltTerror/especiales/rock/EspecialRock.h"
#include "voltTerror/especiales/vampiros/EspecialVampiros.h"
#include "voltTerror/especiales/zombi/EspecialZombies.h"

#include "engine/display/MovieClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace volt::test {
namespace {

using nlohmann::json;

std::vector<json> eventos(const std::string& texto, const std::string& nombre) {
    std::vector<json> out;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        auto j = json::parse(l, nullptr, false);
        if (!j.is_discarded() && j["event"] == nombre) out.push_back(j);
    }
    return out;
}

// The classic counter of a special (only the first four have one), or 0.
int contador(VoltEscenario& r, const std::string& id) {
    const std::string clave = "i" + id.substr(2);
    const auto* v = r.contadoresRonda()->busca(clave);
    return v ? *v : 0;
}

struct Caso {
    const char* id;
    double dx0;      // the vehicle's step at the touch
    int frames;      // frames of the running phase
    double dx, dy;   // the step on the last frame
    double distancia; // field points covered while running
    int cuenta;      // change of the stage's counter
};

// One row a special: from the touch speed, the frames it runs, the step it hands back, the distance
// the field moved and its counter. The round, the title card and the fade are the real ones.
TEST_F(RondaFixture, CadaEspecialDeLaTouchAlVuelo) {
    const Caso casos[] = {
        {"e_ovni", 0, 101, 25, 0, 100 * 100 + 25, 1},
        {"e_ovni", 200, 99, 25, 0, 98 * 100 + 25, 1},
        {"e_lucha", 0, 161, 45, -45, 160 * 56 + 45, 1},
        {"e_lucha", 200, 158, 45, -45, 157 * 56 + 45, 1},
        {"e_trebol", 37, 100, 80, -2, 8000, 1},
        {"e_topgus", 90, 0, 90, 0, 0, 1}, // frames and distance checked below: they depend on the charge
        {"e_fuerza", 10, 181, 45, 0, 180 * 77 + 45, 0},
        {"e_umbra", 10, 151, 50, 0, 150 * 133 + 50, 0},
        {"e_papel", 0, 201, 50, -20, 200 * 100 + 50, 0},
        {"e_puerco", 30, 151, 60, 17.28, 150 * 80 + 60, 0},
        {"e_satelite", 10, 150, 45, -45, 149 * 166 + 45, 0},
        {"e_corre", 20, 0, 45, -45, 0, 0}, // ends on its timeline
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(prepara(c.id));
        log.str("");
        const int antes = contador(*ronda, c.id);
        const double avance0 = ronda->avance;
        toca(c.dx0, 3);
        // The 2 s title card at 24 frames a second (the wolf's breath adds 0.64 s before the house's
        // set piece drives), then the set piece, then the 0.5 s fade.
        int intro = 0;
        while (ronda->banestado != VoltEscenario::Especial && intro < 200) {
            pasos(1);
            ++intro;
        }
        EXPECT_NEAR(intro, std::string(c.id) == "e_puerco" ? 48 + 16 : 48, 1);
        while (ronda->banestado == VoltEscenario::Especial) pasos(1);
        EXPECT_NEAR(hastaVolver(), 12, 1);
        const auto fin = eventos(log.str(), "special_end");
        ASSERT_EQ(fin.size(), 1u);
        const int frames = fin[0]["frames"];
        if (c.frames) {
            EXPECT_EQ(frames, c.frames);
        }
        EXPECT_DOUBLE_EQ(fin[0]["dx"].get<double>(), c.dx);
        EXPECT_NEAR(fin[0]["dy"].get<double>(), c.dy, 1e-9);
        if (c.distancia) {
            EXPECT_NEAR(ronda->avance - avance0, c.distancia, 1e-6);
        }
        EXPECT_EQ(contador(*ronda, c.id) - antes, c.cuenta);
        // Back in flight with the last step, nothing of the set piece left.
        EXPECT_EQ(ronda->banestado, VoltEscenario::Vuelo);
        EXPECT_DOUBLE_EQ(ronda->dx, c.dx);
        EXPECT_EQ(ronda->y(), 0);
        EXPECT_FALSE(ronda->especialContent->parent());
        EXPECT_EQ(ronda->especialContent->numChildren(), 0);
    }
}

// The jet creeps at 10 for the 1.5 s of its approach, then fires at 90 until 8000 points; a pause
// in the charge holds the firing back by the paused time.
TEST_F(RondaFixture, ElJetDisparaTrasSuCargaAunqueHayaPausa) {
    for (int pausa : {0, 30}) {
        SCOPED_TRACE(pausa);
        auto e = std::static_pointer_cast<EspecialTopgus>(prepara("e_topgus"));
        log.str("");
        toca(40, 0);
        hastaElEspecial();
        const double avance = ronda->avance;
        int carga = 0;
        for (; carga < 10; ++carga) pasos(1);
        if (pausa) {
            VoltEscenario::banpausa = true;
            ronda->onPausa();
            pasos(pausa);
            EXPECT_EQ(e->adx, EspecialTopgus::kCarga);
            EXPECT_EQ(e->avance, 10 * EspecialTopgus::kCarga) << "no step while paused";
            VoltEscenario::banpausa = false;
            ronda->onPausa();
        }
        for (; e->adx == EspecialTopgus::kCarga && carga < 200; ++carga) pasos(1);
        EXPECT_NEAR(carga, 36, 1) << "1.5 s of unpaused time at 24 frames a second";
        // After firing the camera shakes by 2 points on every other frame.
        pasos(3);
        const float y1 = ronda->y();
        pasos(1);
        EXPECT_EQ(y1 + ronda->y(), 2);
        hastaVolver();
        ASSERT_EQ(eventos(log.str(), "special_end").size(), 1u);
        // 10 a frame while charging, 90 after, until the distance reaches 8000.
        EXPECT_GE(ronda->avance - avance, 8000);
        EXPECT_LT(ronda->avance - avance, 8000 + 90);
        EXPECT_EQ(ronda->y(), 0);
    }
}

// Every special of the stage can be reset before it ever ran (a game starts with it lying in the
// field); after a run of each of `ids`, and `despues` frames back in flight, the scene is off the
// layer and off the clock (a special keeps what it built for its next run: no clip of it is left on
// the clock, no tween of any of its objects), the round is back at its place, and once the special
// is disposed every display object of the scene is gone.
void sinRestos(RondaFixture& f, const std::string& escenario, std::initializer_list<const char*> ids, int despues) {
    for (const std::string& id : RegistroEspeciales::ids()) {
        const EntradaEspecial* r = RegistroEspeciales::busca(id);
        if (r->escenario != escenario) continue;
        SCOPED_TRACE(id);
        auto e = r->crea();
        e->setContexto(f.ronda->contexto());
        e->reset();
        e->reset();
        e->dispose();
    }
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(f.prepara(id));
        f.toca(50, 0);
        f.pasos(48 + 40);
        // Weak: a piece the set piece frees may go.
        std::vector<std::weak_ptr<engine::DisplayObject>> escena;
        std::vector<const void*> claves;
        {
            std::vector<engine::DisplayObjectPtr> piezas;
            juntaEscena(*f.ronda->especialContent, piezas);
            for (const auto& o : piezas) {
                escena.push_back(o);
                claves.push_back(o.get());
            }
        }
        ASSERT_FALSE(escena.empty());
        f.hastaVolver();
        f.pasos(despues);
        auto& reloj = VoltEscenario::juggler();
        for (std::size_t k = 0; k < escena.size(); ++k) {
            EXPECT_FALSE(reloj.containsTweens(claves[k])) << "a tween of object " << k;
            const auto o = escena[k].lock();
            if (!o) continue;
            if (auto a = std::dynamic_pointer_cast<engine::Animatable>(o)) {
                EXPECT_FALSE(reloj.contains(a)) << "object " << k << " is still on the clock";
            }
            // What the set piece put on the layer is off it; what it put in its own groups stays there.
            EXPECT_TRUE(!o->parent() || o->parent() != f.ronda->especialContent.get()) << "object " << k << " on the layer";
            if (o->parent()) {
                EXPECT_NE(std::find(claves.begin(), claves.end(), static_cast<const void*>(o->parent())), claves.end())
                    << "object " << k << " went elsewhere";
            }
        }
        f.especial->dispose();
        for (std::size_t k = 0; k < escena.size(); ++k)
            EXPECT_TRUE(escena[k].expired()) << "object " << k << " of the scene outlived its special";
        EXPECT_EQ(f.ronda->y(), 0);
    }
}

TEST_F(RondaFixture, ResetSinHaberCorridoYSinRestos) {
    sinRestos(*this, "clasico",
              {"e_ovni", "e_topgus", "e_trebol", "e_lucha", "e_fuerza", "e_corre", "e_umbra", "e_papel", "e_puerco",
               "e_satelite"},
              1);
}

// The terror stage's round, for its specials.
class RondaTerror : public RondaFixture {
protected:
    void SetUp() override {
        escenario = "terror";
        arranca(1280, 720);
    }
};

TEST_F(RondaTerror, CadaEspecialDeTerrorDeLaTouchAlVuelo) {
    const Caso casos[] = {
        {"e_exorcista", 30, 125, -1, -1, 0, 1}, // the last step is random: checked below
        {"e_brujos", 10, 124, 65, 0, 124 * 65, 1},
        {"e_vampiros", 200, 124, 65, 0, 124 * 65, 1},
        {"e_jinete", 0, 150, 45, -45, 149 * 66 + 45, 1},
        {"e_fantasmas", 40, 150, 70, 0, 149 * 86 + 70, 0},
        {"e_rock", 120, 175, 75, 0, 174 * 91 + 75, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(prepara(c.id));
        log.str("");
        const int antes = contador(*ronda, c.id);
        const double avance0 = ronda->avance;
        toca(c.dx0, 3);
        hastaVolver();
        const auto fin = eventos(log.str(), "special_end");
        ASSERT_EQ(fin.size(), 1u);
        EXPECT_EQ(fin[0]["frames"].get<int>(), c.frames);
        const double dx = fin[0]["dx"].get<double>(), dy = fin[0]["dy"].get<double>();
        if (c.dx >= 0) {
            EXPECT_DOUBLE_EQ(dx, c.dx);
            EXPECT_DOUBLE_EQ(dy, c.dy);
            EXPECT_NEAR(ronda->avance - avance0, c.distancia, 1e-6);
        } else {
            // The exorcist lets go at a random whole speed: 0 to 69 ahead, -50 to 49 down.
            EXPECT_TRUE(dx >= 0 && dx < 70 && dx == std::floor(dx)) << dx;
            EXPECT_TRUE(dy >= -50 && dy < 50 && dy == std::floor(dy)) << dy;
            EXPECT_NEAR(ronda->avance - avance0, 124 * 72 + dx, 1e-6);
        }
        EXPECT_EQ(contador(*ronda, c.id) - antes, c.cuenta);
        EXPECT_EQ(ronda->banestado, VoltEscenario::Vuelo);
        EXPECT_DOUBLE_EQ(ronda->dx, dx);
        EXPECT_FALSE(ronda->especialContent->parent());
        EXPECT_EQ(ronda->especialContent->numChildren(), 0);
    }
}

// Low on the screen the exorcist only lifts the vehicle; high up it shakes it both ways.
TEST_F(RondaTerror, ElExorcistaNoHundeUnVehiculoBajo) {
    auto e = prepara("e_exorcista");
    ASSERT_TRUE(e);
    auto& nave = *ronda->nave();
    int arriba = 0, abajo = 0;
    for (double y : {ronda->centroy + 100, ronda->centroy - 100}) {
        nave.setPosY(y);
        for (int i = 0; i < 100; ++i) {
            const double dy = e->bonus(0, 0, nave)->dy;
            if (y > ronda->centroy) EXPECT_LE(dy, 0);
            else if (dy > 0) ++abajo;
            else if (dy < 0) ++arriba;
        }
        e->reset();
    }
    EXPECT_GT(abajo, 0);
    EXPECT_GT(arriba, 0);
}

// The bat band steps 70 to the left every two frames and is back at 0 every six.
TEST_F(RondaTerror, LaBandaDeMurcielagosAvanzaYVuelve) {
    auto e = std::static_pointer_cast<EspecialVampiros>(prepara("e_vampiros"));
    toca(30, 0);
    hastaElEspecial();
    ASSERT_TRUE(e->murcielagos);
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        pasos(1);
        xs.push_back(e->murcielagos->x());
    }
    EXPECT_EQ(xs, (std::vector<float>{0, -70, -70, -140, -140, 0, 0, -70, -70, -140, -140, 0}));
    hastaVolver();
}

// The horseman leaves the vehicle climbing and shakes the screen as the fade begins.
TEST_F(RondaTerror, ElJineteSacudeLaPantallaAlSalir) {
    ASSERT_TRUE(prepara("e_jinete"));
    toca(20, 0);
    hastaElEspecial();
    while (ronda->banestado == VoltEscenario::Especial) pasos(1);
    EXPECT_GT(ronda->igolpe, 0);
    hastaVolver();
    pasos(25);
    EXPECT_EQ(ronda->y(), 0);
}

// The two wave bands scroll 50 and 25 a frame and wrap every 349 points, so their x stays in
// (-349, 0]; they vibrate 10 against each other and are back at their height every two frames.
TEST_F(RondaTerror, LasOndasDeLaGuitarraSeRepitenYVibran) {
    auto e = std::static_pointer_cast<EspecialRock>(prepara("e_rock"));
    toca(30, 0);
    hastaElEspecial();
    ASSERT_TRUE(e->onda1 && e->onda2);
    EXPECT_GE(e->onda1->width(), VoltMain::screenWidth + 350);
    const float y1 = e->onda1->y(), y2 = e->onda2->y();
    EXPECT_EQ(e->onda2->scaleY(), -1);
    std::vector<float> x1, x2;
    for (int i = 0; i < 16; ++i) {
        pasos(1);
        x1.push_back(e->onda1->x());
        x2.push_back(e->onda2->x());
        const bool impar = int(e->frame) % 2 == 1;
        EXPECT_EQ(e->onda1->y(), impar ? y1 + 10 : y1);
        EXPECT_EQ(e->onda2->y(), impar ? y2 - 10 : y2);
    }
    EXPECT_EQ(x1, (std::vector<float>{-50, -100, -150, -200, -250, -300, -1, -51, -101, -151, -201, -251, -301, -2,
                                      -52, -102}));
    for (float x : x2) EXPECT_TRUE(x > -349 && x <= 0) << x;
    EXPECT_EQ(x2[5], -325);
    EXPECT_EQ(x2[6], -1);
    // Beneath the rest of the set piece, the mirrored band under the other.
    EXPECT_EQ(ronda->especialContent->getChildIndex(e->onda2.get()), 0);
    EXPECT_EQ(ronda->especialContent->getChildIndex(e->onda1.get()), 1);
    hastaVolver();
}

// The zombies shamble at 5 a frame until the car reaches Zada (about 3.5 to 4.5 s in, counted on the
// round's clock, so a pause holds the car back); from the impact what is left of 20000 points is
// covered in 75 frames climbing 10 a frame, the screen shakes and the last step is (50, -10).
TEST_F(RondaTerror, LosZombisCaminanHastaQueLlegaElCarro) {
    int paseo0 = 0;
    for (int pausa : {0, 40}) {
        SCOPED_TRACE(pausa);
        auto e = std::static_pointer_cast<EspecialZombies>(prepara("e_zombi"));
        log.str("");
        toca(60, 0);
        hastaElEspecial();
        const double avance0 = ronda->avance;
        int paseo = 0;
        while (!e->banvel && paseo < 400) {
            if (pausa && paseo == 30) {
                VoltEscenario::banpausa = true;
                ronda->onPausa();
                pasos(pausa);
                EXPECT_FALSE(e->banvel);
                VoltEscenario::banpausa = false;
                ronda->onPausa();
            }
            pasos(1);
            ++paseo;
        }
        ASSERT_TRUE(e->banvel);
        if (!pausa) paseo0 = paseo;
        EXPECT_GE(paseo, 3.5 * 24);
        EXPECT_LE(paseo, 4.5 * 25);
        EXPECT_NEAR(paseo, paseo0, 1) << "the car waits out the pause";
        EXPECT_DOUBLE_EQ(e->vel, (20000 - 5.0 * (paseo - 1)) / 75);
        EXPECT_FALSE(e->zada->parent());
        EXPECT_FALSE(e->vod->parent());
        EXPECT_EQ(e->pedazosHolder->numChildren(), EspecialZombies::kPedazos);
        EXPECT_GT(ronda->igolpe, 0);
        hastaVolver();
        const auto fin = eventos(log.str(), "special_end");
        ASSERT_EQ(fin.size(), 1u);
        EXPECT_EQ(fin[0]["frames"].get<int>(), paseo + 75);
        EXPECT_DOUBLE_EQ(fin[0]["dx"].get<double>(), 50);
        EXPECT_DOUBLE_EQ(fin[0]["dy"].get<double>(), -10);
        EXPECT_NEAR(ronda->avance - avance0, 5.0 * paseo + 74 * ((20000 - 5.0 * (paseo - 1)) / 75) + 50, 1e-6);
        EXPECT_EQ(ronda->banestado, VoltEscenario::Vuelo);
        EXPECT_EQ(ronda->especialContent->numChildren(), 0);
        pasos(25);
        EXPECT_EQ(ronda->y(), 0);
    }
}

// An impact at 450 points steps 260.67 a frame and reaches 20005 on the 75th frame after it.
TEST_F(RondaTerror, UnImpactoA450LlegaA20005) {
    auto e = std::static_pointer_cast<EspecialZombies>(prepara("e_zombi"));
    toca(0, 0);
    hastaElEspecial();
    auto& nave = *ronda->nave();
    e->avance = 450;
    e->carro->setX(e->zada->x());
    EXPECT_EQ(e->bonus(0, 0, nave)->dx, 5);
    EXPECT_NEAR(e->vel, 260.67, 0.005);
    for (int i = 1; i < 75; ++i) {
        auto r = e->bonus(0, 0, nave);
        ASSERT_FALSE(r->termina) << i;
        EXPECT_EQ(r->dy, -10);
    }
    auto ultimo = e->bonus(0, 0, nave);
    EXPECT_TRUE(ultimo->termina);
    EXPECT_EQ(ultimo->dx, 50);
    EXPECT_NEAR(e->avance, 20005, 1e-6);
    hastaVolver();
}

// A special caught again plays its set piece again as it did the first time: the same objects in
// the same places on every frame, the same last step; and so after the round has prepared it
// again. The one random source starts each frame alike in every run.
TEST_F(RondaTerror, UnEspecialAtrapadoOtraVezSeVeIgual) {
    for (const char* id : {"e_exorcista", "e_brujos", "e_vampiros", "e_jinete", "e_fantasmas", "e_rock", "e_zombi"}) {
        SCOPED_TRACE(id);
        auto e = prepara(id);
        ASSERT_TRUE(e);
        std::vector<std::vector<std::string>> primera;
        std::string finPrimera;
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            SCOPED_TRACE(vuelta);
            if (vuelta == 2) e->prepara();
            log.str("");
            toca(50, 0);
            std::vector<std::vector<std::string>> fotos;
            for (int n = 0; ronda->banestado != VoltEscenario::Vuelo && n < 1000; ++n) {
                Random::seed(99);
                pasos(1);
                fotos.emplace_back();
                describeEscena(*ronda->especialContent, fotos.back());
            }
            const auto fin = eventos(log.str(), "special_end");
            ASSERT_EQ(fin.size(), 1u);
            if (vuelta == 0) {
                primera = fotos;
                finPrimera = fin[0].dump();
                continue;
            }
            EXPECT_EQ(fin[0].dump(), finPrimera);
            ASSERT_EQ(fotos.size(), primera.size());
            for (std::size_t k = 0; k < fotos.size(); ++k) ASSERT_EQ(fotos[k], primera[k]) << "frame " << k;
        }
    }
}

TEST_F(RondaTerror, ResetSinHaberCorridoYSinRestos) {
    // The horseman shakes the screen into the flight: 25 frames for it to settle.
    sinRestos(*this, "terror", {"e_exorcista", "e_brujos", "e_vampiros", "e_jinete", "e_fantasmas", "e_rock", "e_zombi"},
              25);
}

// A special that scrolls off without being touched is replaced at once by the next of the
// rotation: it used up its place in the block of four.
TEST_F(RondaFixture, UnEspecialPerdidoGastaSuLugar) {
    Campo* campo = ronda->campo();
    ASSERT_TRUE(campo && campo->especialEnCampo());
    const auto antes = campo->especial;
    const int indice = UtilEspecial::indice();
    const std::vector<int> bloque = UtilEspecial::numerosRandom();
    ronda->banestado = VoltEscenario::Vuelo;
    campo->especial->setX(-500);
    for (int k = 0; k < 3 && campo->especial == antes; ++k) {
        ronda->dx = 1;
        ronda->dy = 0;
        ronda->onFrame();
    }
    ASSERT_NE(campo->especial, nullptr);
    ASSERT_TRUE(campo->especialEnCampo());
    EXPECT_GE(campo->especial->x(), 9990) << "the next one waits 50 m ahead";
    if (indice + 1 < int(bloque.size())) {
        EXPECT_EQ(UtilEspecial::indice(), indice + 1);
        EXPECT_EQ(ronda->especiales()[std::size_t(bloque[std::size_t(indice + 1)])], campo->especial);
    } else {
        EXPECT_EQ(UtilEspecial::indice(), 0) << "a new block began";
    }
    EXPECT_EQ(ronda->iesp, 0);
}

} // namespace
} // namespace volt::test
