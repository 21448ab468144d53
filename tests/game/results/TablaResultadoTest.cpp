#include "ResultadosFixture.h"

#include "voltEscenario/arte/TablaScoreResultado.h"
#include "voltTilin/arte/EmisorParticulas.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ScoreTabla.h"

#include <algorithm>

namespace volt::test {
namespace {

std::vector<int> filasMarcadas(const TablaResultado& t) {
    std::vector<int> r;
    for (int i = 0; i < TablaResultado::kFilas; ++i)
        if (t.score(i)->marcada()) r.push_back(i);
    return r;
}

std::shared_ptr<EmisorParticulas> emisorEn(const engine::Sprite& juego) {
    for (const auto& c : juego.children())
        if (auto e = std::dynamic_pointer_cast<EmisorParticulas>(c)) return e;
    return nullptr;
}

TEST(ReglasTablaResultado, MonedasNivelYRutas) {
    struct Caso {
        double metros, monedas;
    };
    for (auto [m, esperadas] : {Caso{99, 0}, Caso{100, 10}, Caso{250, 20}, Caso{0, 0}, Caso{1999, 190}})
        EXPECT_EQ(TablaResultado::monedasLanzamiento(m), esperadas) << m;

    EXPECT_EQ(TablaResultado::claveNivel("clasico", 6), "nivel6");
    EXPECT_EQ(TablaResultado::claveNivel("terror", 11), "nivelt11");
    Arte::setMediaDir("/m");
    EXPECT_EQ(TablaResultado::rutaNivel("terror", 3), "/m/terror/level/nivel3.png");
    EXPECT_EQ(TablaResultado::rutaNivel("clasico", 99), "/m/clasico/level/nivel11.png");

    for (auto [lugar, n, f] : {std::tuple{1, 35, 15.0}, {3, 25, 14.0}, {8, 6, 6.0}, {10, 2, 2.0}}) {
        EXPECT_EQ(TablaResultado::estrellasDe(lugar).cantidad, n) << lugar;
        EXPECT_EQ(TablaResultado::estrellasDe(lugar).fuerza, f) << lugar;
    }
    EXPECT_EQ(TablaResultado::numero(250), "250");
    EXPECT_EQ(TablaResultado::numero(12.5), "12.5");
}

// Launches of 99, 100 and 250 m: 0, 10 and 20 coins, 30 for the game, paid into the balance, and
// the total entered in the table at its place.
TEST_F(ResultadosFixture, FilasMonedasYRegistro) {
    io->monedas = 100;
    tabla->terminaJuego(99, 100, 250);

    EXPECT_EQ(anuncios, 1);
    EXPECT_EQ(tabla->parent(), juego.get());
    EXPECT_EQ(tabla->intento(0)->text(), "99 m");
    EXPECT_EQ(tabla->intento(2)->text(), "250 m");
    EXPECT_EQ(tabla->monedasIntento(0)->text(), "x 0");
    EXPECT_EQ(tabla->monedasIntento(1)->text(), "x 10");
    EXPECT_EQ(tabla->monedasIntento(2)->text(), "x 20");
    EXPECT_EQ(tabla->totalm()->text(), "x 30");
    EXPECT_EQ(io->monedas, 130);
    EXPECT_EQ(tabla->totalmonedas()->text(), "x 130");
    EXPECT_EQ(tabla->nivel()->text(), "N5"); // 449 m

    // 449 beats 400: place 2, the second row is marked and carries the level badge of 449.
    ASSERT_EQ(registros.size(), 1u);
    EXPECT_EQ(registros[0].place, 2);
    EXPECT_EQ(registros[0].coins, 30);
    EXPECT_EQ(registros[0].nivel, 5);
    EXPECT_EQ(filasMarcadas(*tabla), std::vector<int>{1});
    EXPECT_EQ(tabla->score(1)->nombre()->text(), "2.");
    EXPECT_EQ(tabla->score(1)->score()->text(), "449 m");
    ASSERT_TRUE(tabla->score(1)->imagen());
    EXPECT_EQ(tabla->score(1)->imagen()->texture(), Arte::assets().getTexture("nivel5"));
    EXPECT_EQ(tabla->score(0)->imagen()->texture(), Arte::assets().getTexture("nivel6")); // 500 m

    // The total counts up from 0 and ends on the sum.
    EXPECT_EQ(tabla->total()->text(), "0 m");
    avanza(1);
    EXPECT_GT(tabla->totalAux, 0);
    EXPECT_LT(tabla->totalAux, 449);
    avanza(1.1);
    EXPECT_EQ(tabla->total()->text(), "449 m");
}

TEST_F(ResultadosFixture, TituloDelNivelPorEtapa) {
    struct Caso {
        const char* escenario;
        double s1, s2, s3;
        const char* titulo;
    };
    for (auto c : {Caso{"clasico", 200, 200, 99, "N5"}, Caso{"clasico", 200, 200, 100, "N6"},
                   Caso{"clasico", 1000, 1000, 1000, "N11"}, Caso{"terror", 500, 0, 0, "T6"}}) {
        escenario = c.escenario;
        tabla->terminaJuego(c.s1, c.s2, c.s3);
        EXPECT_EQ(tabla->nivel()->text(), c.titulo) << c.escenario << " " << c.s1 + c.s2 + c.s3;
    }
}

// 60 m enters the default table at place 8: the place-8 trophy and 6 stars, and none of the six
// visible rows marked.
TEST_F(ResultadosFixture, Lugar8TrofeoSinFilaMarcada) {
    tabla->terminaJuego(20, 20, 20);
    ASSERT_EQ(registros.back().place, 8);
    EXPECT_TRUE(filasMarcadas(*tabla).empty());
    EXPECT_FALSE(tabla->trofeo());

    avanza(2.05); // the count-up ends: trophy and sound, the stars a quarter second later
    ASSERT_TRUE(tabla->trofeo());
    EXPECT_EQ(std::count(sonidos.begin(), sonidos.end(), "firework"), 1);
    auto* copa = static_cast<engine::Image*>(tabla->trofeo()->getChildAt(1));
    EXPECT_EQ(copa->color(), ScoreTabla::colorLugar(8));
    EXPECT_FALSE(emisorEn(*juego));
    avanza(0.3);
    auto estrellas = emisorEn(*juego);
    ASSERT_TRUE(estrellas);
    EXPECT_EQ(estrellas->numChildren(), 6);
    for (const auto& p : estrellas->children())
        EXPECT_EQ(std::static_pointer_cast<engine::Image>(p)->color(), ScoreTabla::colorLugar(8));
    // The trophy settles at scale 1.
    avanza(0.5);
    EXPECT_FLOAT_EQ(tabla->trofeo()->scaleX(), 1);

    // The next game takes the trophy away at once.
    tabla->terminaJuego(0, 0, 0);
    EXPECT_FALSE(tabla->trofeo());
}

TEST_F(ResultadosFixture, LugarDeEmpatesYCeros) {
    // A total equal to an entry ranks below it: 250 goes after the existing 250.
    tabla->terminaJuego(250, 0, 0);
    EXPECT_EQ(registros.back().place, 5);
    EXPECT_EQ(filasMarcadas(*tabla), std::vector<int>{4});
    EXPECT_EQ(tabla->score(3)->score()->text(), "250 m");
    EXPECT_EQ(tabla->score(4)->score()->text(), "250 m");

    // 0 m never enters (the lowest entry is 0) and shows no trophy; no row stays marked.
    tabla->terminaJuego(0, 0, 0);
    EXPECT_EQ(registros.back().place, 0);
    EXPECT_TRUE(filasMarcadas(*tabla).empty());
    avanza(3);
    EXPECT_FALSE(tabla->trofeo());
    EXPECT_FALSE(emisorEn(*juego));
    EXPECT_TRUE(std::find(sonidos.begin(), sonidos.end(), "firework") == sonidos.end());
}

TEST_F(ResultadosFixture, ReiniciarEmpiezaYaYLaTablaSeVa) {
    tabla->terminaJuego(300, 300, 300);
    avanza(1); // fallen in
    EXPECT_FLOAT_EQ(tabla->y(), VoltMain::screenHeight / 2.0f);

    tabla->onReiniciar();
    EXPECT_EQ(juegos, 1);
    tabla->onReiniciar(); // a second press while it leaves starts nothing
    EXPECT_EQ(juegos, 1);
    avanza(0.5);
    EXPECT_EQ(tabla->parent(), juego.get()); // still sliding away
    avanza(0.55);
    EXPECT_EQ(tabla->parent(), nullptr);
    // The count-up of the left game does not bring a trophy into the next one.
    avanza(3);
    EXPECT_FALSE(tabla->trofeo());
    EXPECT_FALSE(emisorEn(*juego));

    // Menu: the board goes at once and the menu is asked for.
    tabla->terminaJuego(10, 0, 0);
    tabla->onMenu();
    EXPECT_EQ(tabla->parent(), nullptr);
    EXPECT_EQ(menus, 1);
}

TEST_F(ResultadosFixture, BotonesYTienda) {
    tabla->terminaJuego(10, 10, 10);
    EXPECT_FALSE(tabla->bpersonalizar()->visible()); // no shop yet

    int tiendas = 0;
    auto e = entorno();
    e.tienda = [&] { ++tiendas; };
    tabla->setEntorno(e);
    ASSERT_TRUE(tabla->bpersonalizar()->visible());
    for (auto& b : {tabla->bpersonalizar(), tabla->breiniciar()}) {
        toca(b, engine::TouchPhase::Began, 0, 0);
        toca(b, engine::TouchPhase::Ended, 0, 0);
    }
    EXPECT_EQ(tiendas, 1);
    EXPECT_EQ(juegos, 1);
    // Buttons right to left, 135 apart.
    EXPECT_NEAR(tabla->bmenu()->x() + tabla->bmenu()->width() / 2 -
                    (tabla->bpersonalizar()->x() + tabla->bpersonalizar()->width() / 2),
                135, 0.01);
}

TEST_F(ResultadosFixture, ImagenDelNivel) {
    escenario = "terror";
    tabla->terminaJuego(100, 100, 100); // 300 m: level 4
    EXPECT_FALSE(tabla->imgNivel()->texture());
    engine::MainThreadQueue::instance().drain();
    ASSERT_TRUE(tabla->imgNivel()->texture());
    EXPECT_FLOAT_EQ(tabla->imgNivel()->width(), 256);
}

// Taller than the screen: scaled to its height; still wider than the screen: to its width.
TEST_F(ResultadosFixture, AjustaAPantallaPequena) {
    for (auto [w, h, escala] : {std::tuple{1280, 720, 1.0f}, {1280, 480, 480.0f / TablaResultado::kAlto},
                                {800, 480, 800.0f / TablaResultado::kAncho}}) {
        para();
        arranca(w, h);
        juego = engine::Sprite::create();
        app->stage().addChild(juego);
        tabla = TablaResultado::create(TablaResultado::kColor, entorno());
        tabla->terminaJuego(1, 1, 1);
        EXPECT_FLOAT_EQ(tabla->scaleX(), escala) << w << "x" << h;
        EXPECT_FLOAT_EQ(tabla->y(), -TablaResultado::kAlto * escala / 2);
        avanza(1.05);
        EXPECT_FLOAT_EQ(tabla->y(), h / 2.0f);
        EXPECT_FLOAT_EQ(tabla->x(), w / 2.0f);
    }
}

} // namespace
} // namespace volt::test
