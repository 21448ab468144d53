/*
 * Checks the small display pieces of the results screens: a score row, an achievement panel, a
 * coin counter and a star burst, built directly by their own tests. The last test joins the panel
 * and the counter: a sequence drives them through the board's view while the fixture's clock moves
 * them. Child counts taken before a call and compared after it show whether a piece added,
 * replaced or removed something.
 */
#include "ResultadosFixture.h"

#include "util/Random.h"
#include "voltClasico/interfaz/SecuenciaLogros.h"
#include "voltEscenario/arte/MonedasLogroFin.h"
#include "voltEscenario/arte/TablaScoreResultado.h"
#include "voltTilin/arte/EmisorParticulas.h"
#include "voltTilin/arte/Particula.h"
#include "voltTilin/displayUtil/Logro.h"

#include <cmath>

namespace volt::test {
namespace {

TEST_F(UiFixture, FilaDeScoreCambiaSoloLoQueCambia) {
    auto fila = TablaScoreResultado::create();
    fila->setScore("1.", "500 m", true);
    fila->setImagen(Arte::assets().getTexture("nivel6"));
    // Counted with the badge in place, so an equal count later means the badge was swapped and one
    // less means it was removed.
    const int hijos = fila->numChildren();
    EXPECT_TRUE(fila->marcada());

    // The same texts keep the badge; the mark follows the call.
    fila->setScore("1.", "500 m");
    EXPECT_TRUE(fila->imagen());
    EXPECT_FALSE(fila->marcada());
    // A badge replaces the one shown.
    fila->setImagen(Arte::assets().getTexture("nivel7"));
    EXPECT_EQ(fila->numChildren(), hijos);
    // New texts drop the badge.
    fila->setScore("1.", "600 m");
    EXPECT_FALSE(fila->imagen());
    EXPECT_EQ(fila->numChildren(), hijos - 1);
}

TEST_F(UiFixture, LogroDoneUnaVez) {
    // done() takes its closing text from the entry lconseguido, so the table has to hold that key
    // before the panel is finished.
    Lenguaje::cargaTabla({engine::AmfValue::object({{"lconseguido", "Logrado"}})});
    auto l = displayUtil::Logro::create("sc1s", "Titulo", "Texto", "50", 1);
    EXPECT_EQ(l->id, "sc1s");
    EXPECT_EQ(l->consecutivo, 1);
    EXPECT_EQ(l->recompensa()->text(), "x 50");
    EXPECT_FLOAT_EQ(l->ancho(), 1280 - 100);
    l->actualizaTotal("3 / 10");
    EXPECT_EQ(l->totales()->text(), "3 / 10");
    l->done();
    // Taken after the first done(), so a second call that added children again would raise the
    // count.
    const int hijos = l->numChildren();
    l->done();
    EXPECT_EQ(l->numChildren(), hijos);
    EXPECT_EQ(l->totales()->text(), "Logrado");
    EXPECT_EQ(l->totales()->color(), displayUtil::Logro::kOro);
    EXPECT_EQ(l->trofeo()->color(), displayUtil::Logro::kOro);
}

TEST_F(UiFixture, MonedasRedondeaAlEntero) {
    auto m = MonedasLogroFin::create();
    EXPECT_EQ(m->label()->text(), "x 0");
    for (auto [v, t] : {std::pair{2.4, "x 2"}, {2.5, "x 3"}, {99.9, "x 100"}}) {
        m->setMonedas(v);
        // The exact amount is kept and the text alone is rounded: 2.5 stays 2.5 but reads "x 3".
        EXPECT_EQ(m->monedas(), v);
        EXPECT_EQ(m->label()->text(), t);
    }
}

// A burst with fuerzax 15: sideways speeds in [-7.5, 7.5) that decay to 0, and the emitter takes
// itself away once its last star has fallen 500 points.
TEST_F(UiFixture, EstallidoDeEstrellas) {
    Random::seed(7);
    auto padre = engine::Sprite::create();
    auto e = EmisorParticulas::create(Arte::assets().getTexture("estrella"), 35, 15, 15, 0xFFCC00);
    padre->addChild(e);
    ASSERT_EQ(e->numChildren(), 35);
    for (const auto& c : e->children()) {
        auto* p = static_cast<Particula*>(c.get());
        EXPECT_GE(p->dx, -7.5);
        EXPECT_LT(p->dx, 7.5);
        // dy starts between -22.5 and -7.5, so the stars rise before they fall.
        EXPECT_LE(p->dy, -7.5);
        EXPECT_GT(p->dy, -22.5);
        EXPECT_GE(p->scaleX(), 0.3f);
        EXPECT_FLOAT_EQ(p->pivotX(), p->texture()->width() / 2);
    }
    int pasos = 0;
    // The cap ends the loop if the emitter never finishes; the check on pasos below then fails
    // instead of the test hanging.
    while (e->activo() && pasos < 10000) {
        e->paso();
        ++pasos;
        if (pasos == 400) {
            for (const auto& c : e->children()) EXPECT_EQ(static_cast<Particula*>(c.get())->dx, 0);
        }
    }
    EXPECT_LT(pasos, 10000);
    EXPECT_EQ(e->numChildren(), 0);
    // e still owns the emitter, so its parent can be read after it has left padre.
    EXPECT_EQ(e->parent(), nullptr);
    EXPECT_EQ(padre->numChildren(), 0);
}

// The popups of the evaluation drawn by the board: one at a time above the bottom of the screen,
// the coin counter running up to the reward, and gone when the sequence ends.
TEST_F(ResultadosFixture, PopupsDeLogros) {
    SecuenciaLogros s;
    s.setVista(tabla->vistaLogros());
    int fin = 0;
    s.setOnTermina([&] { ++fin; });
    s.inicia({"a", "b"}, {{"a", "Primero", "uno", 25, 0}, {"b", "Segundo", "dos", 70, 0}});

    auto l = tabla->logro();
    auto m = tabla->monedasLogro();
    ASSERT_TRUE(l && m);
    EXPECT_EQ(l->parent(), juego.get());
    EXPECT_EQ(l->titulo()->text(), "Primero");
    EXPECT_TRUE(l->isDone());
    EXPECT_EQ(l->alpha(), 0);
    const float y0 = l->y();
    // The popup's lower edge starts 100 above the bottom of the screen, and the counter stands 100
    // above the popup's top.
    EXPECT_FLOAT_EQ(y0 + displayUtil::Logro::kAlto, VoltMain::screenHeight - 100);
    EXPECT_FLOAT_EQ(m->y(), y0 - 100);
    EXPECT_FLOAT_EQ(l->x(), 50);
    // 1.6 seconds come to 39 frames, by which the fade, the rise of 50 and the count to 25 must
    // have ended.
    avanza(1.6);
    EXPECT_EQ(l->alpha(), 1);
    EXPECT_FLOAT_EQ(l->y(), y0 - 50);
    EXPECT_EQ(m->label()->text(), "x 25");

    // This steps the sequence, not the clock. The first pair leaves at once, and l and m keep both
    // objects alive for the parent checks.
    s.avanza();
    EXPECT_EQ(l->parent(), nullptr);
    EXPECT_EQ(m->parent(), nullptr);
    ASSERT_TRUE(tabla->logro());
    EXPECT_EQ(tabla->logro()->titulo()->text(), "Segundo");
    s.avanza();
    EXPECT_FALSE(tabla->logro());
    EXPECT_EQ(fin, 1);
    EXPECT_EQ(juego->numChildren(), 0);
}

} // namespace
} // namespace volt::test
