// Where the results board and its trophy stand at the screen shapes players have: nothing of the
// board covers the round's scores, and the trophy's caption covers no button and no number.
#include "ResultadosFixture.h"

#include "VoltMain.h"
#include "voltEscenario/arte/TablaScoreResultado.h"
#include "voltTilin/displayUtil/Boton.h"

namespace volt::test {
namespace {

std::string texto(const engine::Rectangle& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

TEST_F(ResultadosFixture, NadaTapaBotonesNiMarcadores) {
    // The logical stages of 1280x720 (16:9), 1024x768 (4:3) and 800x480 screens.
    const engine::Rectangle hud{10, 4, 100, 112}; // the round's scores at the top-left corner
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1040, 624}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        para();
        arranca(w, h);
        juego = engine::Sprite::create();
        app->stage().addChild(juego);
        auto e = entorno();
        e.zonaHud = [hud] { return hud; };
        e.tienda = [] {};
        tabla = TablaResultado::create(TablaResultado::kColor, e);
        tabla->terminaJuego(150, 150, 150); // enters the fresh table: a trophy with its caption
        avanza(3);                           // fallen in, counted up, trophy settled
        ASSERT_TRUE(tabla->trofeo());

        const engine::Rectangle pantalla{0, 0, float(w), float(h)};
        const engine::Rectangle caja = tabla->getBounds(nullptr);
        EXPECT_GE(caja.x, -0.5f) << texto(caja);
        EXPECT_GE(caja.y, -0.5f) << texto(caja);
        EXPECT_LE(caja.right(), pantalla.right() + 0.5f) << texto(caja);
        EXPECT_LE(caja.bottom(), pantalla.bottom() + 0.5f) << texto(caja);
        EXPECT_FALSE(caja.intersects(hud)) << "the board covers the scores: " << texto(caja);

        // What the caption may not cover: the buttons, the launch rows, the totals, the score column.
        std::vector<std::pair<std::string, engine::DisplayObject*>> libres = {
            {"restart", tabla->breiniciar().get()}, {"shop", tabla->bpersonalizar().get()},
            {"menu", tabla->bmenu().get()},         {"total", tabla->total().get()},
            {"totalm", tabla->totalm().get()},
        };
        for (int i = 0; i < 3; ++i) {
            libres.push_back({"row " + std::to_string(i), tabla->intento(i).get()});
            libres.push_back({"coins " + std::to_string(i), tabla->monedasIntento(i).get()});
        }
        for (int i = 0; i < TablaResultado::kFilas; ++i) libres.push_back({"score " + std::to_string(i), tabla->score(i).get()});

        auto& trofeo = *tabla->trofeo();
        ASSERT_GE(trofeo.numChildren(), 5);
        for (int capa : {3, 4}) {
            const engine::Rectangle leyenda = trofeo.getChildAt(capa)->getBounds(nullptr);
            for (auto& [nombre, o] : libres) {
                if (!o->visible()) continue;
                const engine::Rectangle r = o->getBounds(nullptr);
                EXPECT_FALSE(leyenda.intersects(r)) << "the caption " << texto(leyenda) << " covers " << nombre << " "
                                                    << texto(r);
            }
        }
    }
}

} // namespace
} // namespace volt::test
