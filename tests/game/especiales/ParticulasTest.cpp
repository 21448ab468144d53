#include "../../engine/SoftwareTarget.h"

#include "VoltMain.h"
#include "util/Random.h"
#include "voltClasico/especiales/auxiliares/AirParticle.h"
#include "voltClasico/especiales/auxiliares/AvionParticle.h"
#include "voltClasico/especiales/auxiliares/FantasmaParticle.h"
#include "voltClasico/especiales/auxiliares/GravityParticle.h"
#include "voltClasico/especiales/auxiliares/HojaInversaParticle.h"
#include "voltClasico/especiales/auxiliares/HojaParticle.h"
#include "voltClasico/especiales/auxiliares/PolvoParticle.h"
#include "voltClasico/especiales/auxiliares/SpeedImage.h"
#include "voltClasico/especiales/auxiliares/VientoImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace volt::test {
namespace {

class Particulas : public ::testing::Test {
protected:
    void SetUp() override {
        VoltMain::screenWidth = 1280;
        VoltMain::screenHeight = 720;
        Random::seed(11);
    }
    std::shared_ptr<engine::Texture> tex(int w = 20, int h = 10) { return engine::Texture::solid(w, h, 0xFFFFFFFF); }
    SoftwareTarget target{8, 8};
};

TEST_F(Particulas, AzarDeMinimoYRango) {
    // minimum + ceil(random x range): minimum + 1 .. minimum + range, or minimum + range + 1 .. minimum.
    struct Caso { double minimo, rango, bajo, alto; };
    for (const Caso c : {Caso{5, 4, 6, 9}, Caso{10, 1, 11, 11}, Caso{0, -3, -2, 0}, Caso{-5, 0, -5, -5}}) {
        for (int i = 0; i < 200; ++i) {
            const double v = Particula::azar(c.minimo, c.rango);
            ASSERT_GE(v, c.bajo) << c.minimo << " " << c.rango;
            ASSERT_LE(v, c.alto) << c.minimo << " " << c.rango;
            ASSERT_EQ(v, std::floor(v));
        }
    }
}

// The streak jumps by its step per phase; a start phase equal to the number of phases shows that
// step once and then joins the cycle.
TEST_F(Particulas, SpeedImageCiclaSusFases) {
    struct Caso { int pasos, inicio; std::vector<int> fases; };
    const Caso casos[] = {
        {4, 4, {4, 0, 1, 2, 3, 0, 1}},
        {4, 0, {0, 1, 2, 3, 0, 1}},
        {3, 1, {1, 2, 0, 1}},
        {5, 7, {7, 0, 1}},
    };
    for (const Caso& c : casos) {
        auto s = SpeedImage::create(tex());
        s->setY(93);
        s->init(767, c.pasos, c.inicio, -300);
        for (std::size_t k = 0; k < c.fases.size(); ++k) {
            s->advance();
            EXPECT_FLOAT_EQ(s->x(), float(767 - 300 * c.fases[k])) << c.pasos << "/" << c.inicio << " step " << k;
            EXPECT_FLOAT_EQ(s->y(), 93) << "no vertical step leaves y alone";
        }
    }
    // A vertical step moves y from its base as well.
    auto s = SpeedImage::create(tex());
    s->init(900, 5, 0, -250, 0, 11);
    for (int k = 0; k < 6; ++k) {
        s->advance();
        EXPECT_FLOAT_EQ(s->y(), float(11 * (k % 5)));
    }
}

// A cycle is loopr frames of flight and one frame back at the origin with the launch speeds.
TEST_F(Particulas, GravityParticleVuelaYVuelve) {
    for (bool derecha : {true, false}) {
        auto g = GravityParticle::create(tex());
        g->init(5, 4, 10, 5, 30, derecha, false);
        g->loopi = 30; // the random start at the end of its cycle
        ASSERT_GE(g->dx0, 6);
        ASSERT_LE(g->dx0, 9);
        ASSERT_LE(g->dy0, -11);
        ASSERT_GE(g->dy0, -15);
        g->advance();
        EXPECT_EQ(g->x(), 0);
        EXPECT_EQ(g->y(), 0);
        EXPECT_EQ(g->loopi, 0);

        double y = 0, dy = g->dy0;
        for (int k = 1; k <= 30; ++k) {
            g->advance();
            dy = (dy + 1) * 0.99;
            y += dy;
            EXPECT_NEAR(g->y(), y, 1e-3) << k;
            EXPECT_NEAR(g->x(), (derecha ? 1 : -1) * g->dx0 * k, 1e-3) << k;
        }
        EXPECT_GT(g->y(), -60) << "thrown up and fallen back most of the way";
        g->advance();
        EXPECT_EQ(g->x(), 0);
        EXPECT_EQ(g->y(), 0);
        EXPECT_EQ(g->dy, g->dy0);
    }
    // A random phase is within the cycle and the position starts at the origin.
    for (int k = 0; k < 50; ++k) {
        auto g = GravityParticle::create(tex());
        g->init(5, 4, 10, 5, 25, true, true);
        EXPECT_GE(g->loopi, 1);
        EXPECT_LE(g->loopi, 25);
        EXPECT_EQ(g->x(), 0);
    }
}

TEST_F(Particulas, AirParticleDerivaYGira) {
    auto p = AirParticle::create(tex(), 15, 15, 5, 5, 10, 5, 30, false);
    EXPECT_GE(p->dx, 16);
    EXPECT_LE(p->dx, 30);
    EXPECT_LE(p->dy, -6);
    EXPECT_GE(p->dy, -10);
    EXPECT_GE(p->rot, 11 * Particula::kRadianes - 1e-9);
    EXPECT_LE(p->rot, 15 * Particula::kRadianes + 1e-9);
    for (int k = 1; k <= 30; ++k) p->advance();
    EXPECT_NEAR(p->x(), p->dx * 30, 1e-3);
    EXPECT_NEAR(p->y(), p->dy * 30, 1e-3);
    p->advance();
    EXPECT_EQ(p->x(), 0);
    EXPECT_EQ(p->y(), 0);
    EXPECT_EQ(p->loopi, 0);
}

// A 15-frame puff reaches alpha 0 and scale 4 on its 15th step and is back at alpha 1, scale 1, at
// the origin on the next; it drifts left and up.
TEST_F(Particulas, PolvoParticleCreceYSeDesvanece) {
    auto p = PolvoParticle::create(tex(), 5, 2, 2, 1, 5, 2, 15, false);
    EXPECT_FLOAT_EQ(p->pivotX(), 10);
    EXPECT_FLOAT_EQ(p->pivotY(), 5);
    for (int k = 1; k <= 15; ++k) {
        p->advance();
        EXPECT_NEAR(p->alpha(), 1 - k / 15.0, 1e-6) << k;
        EXPECT_NEAR(p->scaleX(), 1 + 0.2 * k, 1e-5) << k;
    }
    EXPECT_FLOAT_EQ(p->alpha(), 0);
    EXPECT_NEAR(p->scaleY(), 4, 1e-5);
    EXPECT_NEAR(p->x(), -p->dx * 15, 1e-3);
    EXPECT_NEAR(p->y(), p->dy * 15, 1e-3);
    EXPECT_LT(p->y(), 0);
    p->advance();
    EXPECT_EQ(p->alpha(), 1);
    EXPECT_EQ(p->scaleX(), 1);
    EXPECT_EQ(p->x(), 0);
    EXPECT_EQ(p->y(), 0);

    // A random phase puts the puff in that phase's state.
    auto q = PolvoParticle::create(tex(), 5, 2, 2, 1, 5, 2, 15, true);
    ASSERT_GE(q->loopi, 1);
    EXPECT_NEAR(q->alpha(), 1 - q->loopi / 15.0, 1e-6);
    EXPECT_NEAR(q->scaleX(), 1 + 0.2 * q->loopi, 1e-5);
    EXPECT_NEAR(q->x(), -q->dx * q->loopi, 1e-3);
}

TEST_F(Particulas, HojaEntraPorLaDerechaAlSalirPorLaIzquierda) {
    auto h = HojaParticle::create(tex(), -20, -5, 300, 0, 2, 1, 3);
    EXPECT_LE(h->dx, -20);
    EXPECT_GE(h->dx, -24);
    EXPECT_EQ(h->y(), 300);
    EXPECT_GE(h->x(), 0);
    EXPECT_LE(h->x(), 1280);
    h->setX(-5);
    h->advance();
    EXPECT_NEAR(h->x(), -5 + h->dx, 1e-4) << "still on the edge: it moves on";
    h->advance();
    EXPECT_EQ(h->x(), 1280);
    EXPECT_EQ(h->y(), 300);
}

// With a pause of 15 the bat starts off screen and enters at x 0 after waiting 16 - its random
// start frames; without a pause it starts on the screen and re-enters at once after leaving.
TEST_F(Particulas, HojaInversaEsperaFueraDeLaPantalla) {
    for (int n = 0; n < 20; ++n) {
        auto h = HojaInversaParticle::create(tex(), 10, 5, 200, -1, 2, 0, 0, 15);
        EXPECT_EQ(h->x(), 1380);
        EXPECT_EQ(h->rotation(), 0) << "no spin asked, no turn";
        const int espera = 16 - h->ipausa;
        for (int k = 1; k < espera; ++k) {
            h->advance();
            ASSERT_EQ(h->x(), 1380) << k;
        }
        h->advance();
        EXPECT_EQ(h->x(), 0);
        EXPECT_EQ(h->y(), 200);
        // Then every wait lasts pausa + 1 frames.
        h->setX(1281);
        for (int k = 0; k < 16; ++k) {
            ASSERT_NE(h->x(), 0) << k;
            h->advance();
        }
        EXPECT_EQ(h->x(), 0);
    }
    auto h = HojaInversaParticle::create(tex(), 10, 5, 200, 0, 0, 2, 3);
    EXPECT_LE(h->x(), 1280);
    EXPECT_NE(h->rot, 0);
    h->setX(1290);
    h->advance();
    EXPECT_EQ(h->x(), 0);
}

TEST_F(Particulas, FantasmaSubeBalanceandose) {
    auto f = FantasmaParticle::create(tex(20, 30), 3, 2);
    EXPECT_GE(f->ix, 6);
    EXPECT_LE(f->ix, 10);
    // The sideways step shrinks from 15 - ix to 5, then the sway turns and starts again at 15.
    f->setPosition(600, 400);
    f->ix = 0;
    f->bx = true;
    std::vector<float> pasos;
    for (int k = 0; k < 13; ++k) {
        const float x0 = f->x(), y0 = f->y();
        f->advance();
        pasos.push_back(f->x() - x0);
        EXPECT_FLOAT_EQ(y0 - f->y(), float(f->dy));
    }
    for (int k = 0; k <= 10; ++k) EXPECT_FLOAT_EQ(pasos[std::size_t(k)], -(15.0f - k)) << k;
    EXPECT_FLOAT_EQ(pasos[11], 15);
    EXPECT_FLOAT_EQ(pasos[12], 14);
    // Fully above the top with no pause: back at the bottom on the next call.
    f->setY(-31);
    f->advance();
    EXPECT_EQ(f->y(), 720);
    // With a pause it starts below the screen.
    auto g = FantasmaParticle::create(tex(20, 30), 3, 2, 10);
    EXPECT_EQ(g->y(), 820);
}

// The vertical speed of a wave climbs by 0.1 a frame to 0.1 ceil(i / 2) and falls back to 0.
TEST_F(Particulas, AvionOndula) {
    std::vector<std::shared_ptr<engine::Texture>> frames;
    for (int k = 0; k < 48; ++k) frames.push_back(tex(4, 4));
    for (int n = 0; n < 10; ++n) {
        auto a = AvionParticle::create(frames, 25);
        EXPECT_GE(a->currentFrame(), 1);
        EXPECT_LE(a->currentFrame(), 45);
        const double dy = a->dy;
        const int i = a->i;
        ASSERT_TRUE(std::fabs(dy) == 0.1);
        ASSERT_GE(i, 16);
        ASSERT_LE(i, 35);
        const int cima = int(std::ceil(i / 2.0));
        std::vector<double> vel;
        for (int k = 0; k < 2 * cima; ++k) {
            const float y0 = a->y();
            a->advance();
            vel.push_back((a->y() - y0) / dy);
        }
        for (int k = 0; k <= cima; ++k) EXPECT_NEAR(vel[std::size_t(k)], k, 1e-3) << "rising " << k;
        for (int k = 1; k < cima; ++k) EXPECT_NEAR(vel[std::size_t(cima + k)], cima - k, 1e-3) << "falling " << k;
        EXPECT_EQ(a->j, 0);
        EXPECT_TRUE(a->b) << "a new wave";
        const float y0 = a->y();
        a->advance();
        EXPECT_EQ(a->y(), y0) << "a wave starts at rest";
    }
    // A short list starts on its last frame at most.
    auto corto = AvionParticle::create({tex(4, 4), tex(4, 4)});
    EXPECT_LE(corto->currentFrame(), 1);
}

// The window slides one step of width / pasos a call and jumps back after pasos steps.
TEST_F(Particulas, VientoDesliza) {
    auto v = VientoImage::create(tex(200, 20), 0, 10, 3, 100);
    EXPECT_FLOAT_EQ(v->avance, 20);
    EXPECT_FLOAT_EQ(v->rect().x, -50 + 60);
    EXPECT_FLOAT_EQ(v->rect().height, 20);
    EXPECT_FLOAT_EQ(v->imagen->getBounds(v.get()).y, 0) << "hung from its bottom edge, then moved down";
    std::vector<float> xs;
    for (int k = 0; k < 9; ++k) {
        v->advance();
        xs.push_back(v->rect().x);
    }
    const std::vector<float> esperado = {30, 50, 70, 90, 110, 130, 150, -30, -10};
    for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_FLOAT_EQ(xs[k], esperado[k]) << k;
    EXPECT_EQ(v->clipRect().x, v->rect().x);

    // Tilted: the window is as tall as the turned streak.
    auto t = VientoImage::create(tex(200, 20), -58, 10, 0, 100);
    EXPECT_GT(t->rect().height, 150);
    EXPECT_NEAR(t->imagen->getBounds(t.get()).y, 0, 1e-3);
}

// Where and how a particle stands and what it shows: compared between one started again and a fresh one.
std::vector<double> pose(const engine::Image& p) {
    return std::vector<double>{p.x(),      p.y(),      p.rotation(), p.scaleX(), p.scaleY(),
                               p.alpha(),  p.pivotX(), p.pivotY(),   p.width(),  p.height(),
                               double(p.visible()), double(p.texture() ? p.texture()->width() : -1)};
}

// A particle used for a while and started again with init is what a fresh one built after the
// same draws would be: a special keeps its particles from one run to the next.
TEST_F(Particulas, UnaParticulaReiniciadaEsComoNueva) {
    const auto estado = [](const Particula& p) {
        auto e = pose(p);
        e.push_back(p.dx);
        e.push_back(p.dy);
        return e;
    };
    const auto usa = [](auto& p) {
        for (int k = 0; k < 90; ++k) p->advance();
    };
    for (int pausa : {0, 15}) {
        SCOPED_TRACE(pausa);
        auto h = HojaParticle::create(tex(), -35, -25, 300, 3, 2, -10, -5);
        auto b = HojaInversaParticle::create(tex(), 100, 100, 200, -1, 2, pausa ? 0 : 2, pausa ? 0 : 3, pausa);
        auto f = FantasmaParticle::create(tex(20, 30), 25, 25, pausa);
        usa(h), usa(b), usa(f);
        Random::seed(3);
        h->init(-35, -25, 300, 3, 2, -10, -5);
        b->init(100, 100, 200, -1, 2, pausa ? 0 : 2, pausa ? 0 : 3, pausa);
        f->init(25, 25, pausa);
        Random::seed(3);
        auto h2 = HojaParticle::create(tex(), -35, -25, 300, 3, 2, -10, -5);
        auto b2 = HojaInversaParticle::create(tex(), 100, 100, 200, -1, 2, pausa ? 0 : 2, pausa ? 0 : 3, pausa);
        auto f2 = FantasmaParticle::create(tex(20, 30), 25, 25, pausa);
        f2->setX(f->x());
        EXPECT_EQ(estado(*h), estado(*h2));
        EXPECT_EQ(h->rot, h2->rot);
        EXPECT_EQ(estado(*b), estado(*b2));
        EXPECT_EQ(b->rot, b2->rot);
        EXPECT_EQ(b->ipausa, b2->ipausa);
        EXPECT_EQ(estado(*f), estado(*f2));
        EXPECT_EQ(std::vector<int>({f->ix, f->bx, f->ipausa}), std::vector<int>({f2->ix, f2->bx, f2->ipausa}));
        // Built ahead from the texture alone, they draw nothing until init.
        Random::seed(3);
        auto h3 = HojaParticle::create(tex());
        auto b3 = HojaInversaParticle::create(tex());
        auto f3 = FantasmaParticle::create(tex(20, 30));
        h3->init(-35, -25, 300, 3, 2, -10, -5);
        EXPECT_EQ(estado(*h3), estado(*h2));
        // And they go on alike.
        usa(h), usa(h2), usa(b), usa(b2), usa(f), usa(f2);
        EXPECT_EQ(estado(*h), estado(*h2));
        EXPECT_EQ(estado(*b), estado(*b2));
        EXPECT_EQ(estado(*f), estado(*f2));
    }
}

// The classic set pieces' particles too: straw, dust (taking another picture), coins, paper planes
// and wind streaks, used for a while and started again, are what fresh ones made after the same
// draws would be, and go on alike.
TEST_F(Particulas, LasDeLosClasicosReiniciadasSonComoNuevas) {
    const auto usa = [](auto&... p) {
        for (int k = 0; k < 90; ++k) (p->advance(), ...);
    };
    const auto polvo1 = tex(12, 8), polvo2 = tex(30, 22);
    std::vector<std::shared_ptr<engine::Texture>> cuadros;
    for (int k = 0; k < 48; ++k) cuadros.push_back(tex(4, 4));

    auto paja = AirParticle::create(tex(), 15, 15, 8, 5, 10, 5, 30, true);
    auto polvo = PolvoParticle::create(polvo1, 5, 2, 2, 1, 5, 2, 15, true);
    auto moneda = GravityParticle::create(tex());
    moneda->init(5, 4, 10, 5, 30, true, true);
    auto avion = AvionParticle::create(cuadros, 25);
    avion->setScale(0.75f);
    auto viento = VientoImage::create(tex(200, 20), -42, 10, 7, 100);
    usa(paja, polvo, moneda, avion, viento);

    Random::seed(3);
    paja->init(15, 15, 8, 5, 10, 5, 30, true);
    polvo->init(polvo2, 5, 2, 2, 1, 5, 2, 15, true);
    moneda->init(5, 4, 10, 5, 30, true, true);
    avion->init();
    viento->init(7);
    Random::seed(3);
    auto paja2 = AirParticle::create(tex(), 15, 15, 8, 5, 10, 5, 30, true);
    auto polvo2b = PolvoParticle::create(polvo2, 5, 2, 2, 1, 5, 2, 15, true);
    auto moneda2 = GravityParticle::create(tex());
    moneda2->init(5, 4, 10, 5, 30, true, true);
    auto avion2 = AvionParticle::create(cuadros, 25);
    auto viento2 = VientoImage::create(tex(200, 20), -42, 10, 7, 100);

    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta ? "after 90 steps more" : "started again");
        EXPECT_EQ(pose(*paja), pose(*paja2));
        EXPECT_EQ(std::vector<double>({paja->dx, paja->dy, paja->rot, double(paja->loopi), double(paja->loopr)}),
                  std::vector<double>({paja2->dx, paja2->dy, paja2->rot, double(paja2->loopi), double(paja2->loopr)}));
        EXPECT_EQ(pose(*polvo), pose(*polvo2b));
        EXPECT_EQ(std::vector<double>({polvo->dx, polvo->dy, polvo->da, double(polvo->loopi)}),
                  std::vector<double>({polvo2b->dx, polvo2b->dy, polvo2b->da, double(polvo2b->loopi)}));
        EXPECT_EQ(pose(*moneda), pose(*moneda2));
        EXPECT_EQ(std::vector<double>({moneda->dx, moneda->dy, double(moneda->loopi)}),
                  std::vector<double>({moneda2->dx, moneda2->dy, double(moneda2->loopi)}));
        EXPECT_EQ(pose(*avion), pose(*avion2)) << "the plane's scale is its owner's to set again";
        EXPECT_EQ(std::vector<double>({avion->dy, double(avion->i), double(avion->j), double(avion->b),
                                       double(avion->currentFrame())}),
                  std::vector<double>({avion2->dy, double(avion2->i), double(avion2->j), double(avion2->b),
                                       double(avion2->currentFrame())}));
        EXPECT_EQ(viento->loopi, viento2->loopi);
        EXPECT_FLOAT_EQ(viento->rect().x, viento2->rect().x);
        EXPECT_FLOAT_EQ(viento->clipRect().x, viento2->clipRect().x);
        // Each of a pair from the same draws (a plane draws its next wave as it goes).
        const auto siguen = [&](auto& a, auto& b) {
            Random::seed(5);
            usa(a);
            Random::seed(5);
            usa(b);
        };
        siguen(paja, paja2), siguen(polvo, polvo2b), siguen(moneda, moneda2), siguen(avion, avion2);
        siguen(viento, viento2);
    }
}

} // namespace
} // namespace volt::test
