/*
 * Drives the menu widgets and the list scrolling with touches and checks the resulting positions,
 * colours, firings and sounds. Button and card tests go through injectTouch, so the application
 * picks the target under the finger. Scroll tests use toca instead, which fixes the times and
 * previous points that a fling is computed from, and then advance the juggler by hand to look at
 * the motion midway and at its end. ScrollUtil holds one target for the whole process, so the
 * tests that add scrolling also remove it.
 */
#include "UiFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "voltTilin/displayUtil/Background.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/BotonSprite.h"
#include "voltTilin/displayUtil/EscenarioBoton.h"
#include "voltTilin/displayUtil/ScoreTabla.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/Ventana.h"

namespace volt::test {
namespace {

using engine::TouchPhase;

class BotonTest : public UiFixture {
protected:
    // A 100 x 100 token at (100, 100) on the stage that counts its firings.
    std::shared_ptr<Boton> boton(std::optional<std::string> nombre = std::nullopt, bool overlay = false) {
        auto& a = Arte::assets();
        auto b = Boton::create(
            a.getTexture("boton_regresar"),
            [this](const Boton::Disparo& d) {
                disparos.push_back(d);
                // Noted during the call, as a plain flag, so that tests need not follow the event
                // pointer after the dispatch has ended. It describes the latest firing.
                evento = d.evento != nullptr;
            },
            overlay ? a.getTexture("boton_disabled") : nullptr, std::move(nombre));
        b->setPosition(100, 100);
        app->stage().addChild(b);
        return b;
    }
    std::vector<Boton::Disparo> disparos;
    bool evento = false;
};

TEST_F(BotonTest, PressGrowsTheContentAndReleaseFiresOnceWithTheEvent) {
    auto b = boton();
    app->injectTouch(TouchPhase::Began, 150, 150);
    EXPECT_TRUE(b->isDown());
    // The content grows about its centre: 100 becomes 110 wide, so it shifts by -(110 - 100) / 2 =
    // -5 on both axes. The button's own position stays at 100.
    EXPECT_FLOAT_EQ(b->contenido()->scaleX(), 1.1f);
    EXPECT_FLOAT_EQ(b->contenido()->x(), -5);
    EXPECT_FLOAT_EQ(b->contenido()->y(), -5);
    EXPECT_TRUE(disparos.empty());
    app->injectTouch(TouchPhase::Ended, 150, 150);
    ASSERT_EQ(disparos.size(), 1u);
    EXPECT_TRUE(evento);
    EXPECT_FALSE(disparos[0].nombre);
    EXPECT_EQ(sonidos, std::vector<std::string>{"boton"});
    EXPECT_FLOAT_EQ(b->contenido()->scaleX(), 1);
    EXPECT_FLOAT_EQ(b->contenido()->x(), 0);
    EXPECT_FALSE(b->isDown());
}

TEST_F(BotonTest, SlidingOffMoreThanFiftyPointsCancelsForGood) {
    // The pressed content spans 95 to 205, so the cut lies at 205 + 50 = 255. Slides to 245 and
    // 254 still fire, while 265 cancels, and coming back to 150 before the release does not revive
    // the press.
    struct Caso {
        float hastaX;     // the slide goes right of the grown bounds (right edge 205)
        bool vuelve;      // back onto the button before release
        bool dispara;
    } casos[] = {{245, false, true}, {265, true, false}, {265, false, false}, {254, false, true}};
    for (const auto& c : casos) {
        // The recorders belong to the fixture and outlive a pass, so each case starts them empty.
        disparos.clear();
        sonidos.clear();
        auto b = boton();
        app->injectTouch(TouchPhase::Began, 150, 150);
        app->injectTouch(TouchPhase::Moved, c.hastaX, 150);
        if (c.vuelve) app->injectTouch(TouchPhase::Moved, 150, 150);
        app->injectTouch(TouchPhase::Ended, c.vuelve ? 150 : c.hastaX, 150);
        EXPECT_EQ(disparos.size(), c.dispara ? 1u : 0u) << "slide to x " << c.hastaX;
        EXPECT_EQ(sonidos.size(), c.dispara ? 1u : 0u);
        // The content returns to its normal size whether the press fired or was cancelled.
        EXPECT_FLOAT_EQ(b->contenido()->scaleX(), 1);
        b->removeFromParent();
    }
}

TEST_F(BotonTest, NamedButtonPassesItsNameAndNotTheEvent) {
    boton(std::string("opciones"));
    app->injectTouch(TouchPhase::Began, 150, 150);
    app->injectTouch(TouchPhase::Ended, 150, 150);
    ASSERT_EQ(disparos.size(), 1u);
    EXPECT_EQ(disparos[0].nombre, "opciones");
    EXPECT_FALSE(evento);
}

TEST_F(BotonTest, OverlayShowsOnlyWhenThereIsOneAndTheButtonStillFires) {
    auto sin = boton();
    // Without an overlay texture the request is ignored: the state stays false and no child is
    // added.
    sin->setEstado(true);
    EXPECT_FALSE(sin->estado());
    EXPECT_EQ(sin->contenido()->numChildren(), 1);
    sin->removeFromParent();

    auto con = boton(std::nullopt, true);
    ASSERT_TRUE(con->disabled());
    EXPECT_FALSE(con->disabled()->visible());
    // The state only shows the overlay. It does not block input, so the tap below still counts as
    // the single firing of this test.
    con->setEstado(true);
    EXPECT_TRUE(con->disabled()->visible());
    app->injectTouch(TouchPhase::Began, 150, 150);
    app->injectTouch(TouchPhase::Ended, 150, 150);
    EXPECT_EQ(disparos.size(), 1u);
    con->setEstado(false);
    EXPECT_FALSE(con->estado());
}

TEST_F(BotonTest, SecondSetTextoOnlyChangesTheText) {
    auto b = Boton::create(Arte::assets().getTexture("boton_blanco"), Boton::sinArgumentos({}));
    // The arguments after the text are font size, y, sideways shift and colour. With a shift of 20
    // the field is 246.5 - 20 = 226.5 wide and starts at 31.75 + 20 = 51.75.
    b->setTexto("Uno", 50, 4, 20, 0x123456);
    auto t = b->texto();
    ASSERT_TRUE(t);
    // 0.85 x 290 - 20 wide, 55 high, centred and shifted by 20.
    EXPECT_FLOAT_EQ(t->fieldWidth(), 0.85f * 290 - 20);
    EXPECT_FLOAT_EQ(t->fieldHeight(), 55);
    EXPECT_FLOAT_EQ(t->x(), (290 - t->fieldWidth()) / 2 + 20);
    EXPECT_FLOAT_EQ(t->y(), 4);
    // Every argument but the text differs from the first call on purpose: the same text field must
    // come back with its old size, place and colour.
    b->setTexto("Dos", 70, 30, 0, 0xFFFFFF);
    EXPECT_EQ(b->texto(), t);
    EXPECT_EQ(t->text(), "Dos");
    EXPECT_FLOAT_EQ(t->fontSize(), 50);
    EXPECT_EQ(t->color(), 0x123456u);
    EXPECT_FLOAT_EQ(t->y(), 4);
    EXPECT_FLOAT_EQ(t->fieldWidth(), 0.85f * 290 - 20);
}

TEST_F(BotonTest, TouchesStopAtTheButton) {
    auto lista = engine::Sprite::create();
    int vistos = 0;
    lista->addEventListener(engine::Event::TOUCH, [&](engine::Event&) { ++vistos; });
    app->stage().addChild(lista);
    auto b = boton();
    // The button now sits under the list, so a touch that bubbled past it would reach the list's
    // listener and raise vistos.
    lista->addChild(b);
    app->injectTouch(TouchPhase::Began, 150, 150);
    app->injectTouch(TouchPhase::Ended, 150, 150);
    EXPECT_EQ(vistos, 0);
    EXPECT_EQ(disparos.size(), 1u);
}

TEST_F(UiFixture, DisabledBotonSpriteLetsTheListBehindBeDragged) {
    auto lista = engine::Sprite::create();
    lista->addChild(engine::Quad::create(1280, 3000, 0x333333));
    app->stage().addChild(lista);
    int taps = 0;
    std::any recibido;
    auto base = engine::Quad::create(200, 100, 0xFF0000);
    auto b = BotonSprite::create(base, [&](engine::TouchEvent&, const std::any& a) {
        ++taps;
        recibido = a;
    }, 7);
    b->setPosition(100, 100);
    lista->addChild(b);
    ScrollUtil::addScroll(lista);

    // Enabled: the tap fires with its argument and the list does not move.
    app->injectTouch(TouchPhase::Began, 150, 150);
    // Ten points up is still a tap for the button, and the enabled button keeps the movement from
    // the list.
    app->injectTouch(TouchPhase::Moved, 150, 140);
    app->injectTouch(TouchPhase::Ended, 150, 140);
    EXPECT_EQ(taps, 1);
    // The cast names int because the argument was passed as the literal 7; any_cast throws when
    // the stored type differs.
    EXPECT_EQ(std::any_cast<int>(recibido), 7);
    EXPECT_FLOAT_EQ(lista->y(), 0);

    // Once disabled, the button no longer holds the touch back, so 150 to 110 drags the list by
    // the full -40 while taps stays at 1.
    b->enable(false);
    app->injectTouch(TouchPhase::Began, 150, 150);
    app->injectTouch(TouchPhase::Moved, 150, 110);
    app->injectTouch(TouchPhase::Ended, 150, 110);
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(lista->y(), -40);
    // This test runs on UiFixture, whose TearDown does not stop scrolling, so the list is released
    // here.
    ScrollUtil::removeScroll();
}

TEST_F(UiFixture, StageCardFiresUpToTenPointsOfSidewaysDrag) {
    struct Caso {
        float dx, dy;
        // Only the sideways distance decides, in both directions and with 10 included: 11 is
        // already a swipe of the strip, while 40 straight down still fires.
        bool dispara;
    } casos[] = {{0, 0, true}, {10, 0, true}, {-10, 0, true}, {11, 0, false}, {-11, 0, false}, {0, 40, true}};
    for (const auto& c : casos) {
        int taps = 0;
        sonidos.clear();
        auto card = EscenarioBoton::create("Clasico", Arte::assets().getTexture("e_clasico"),
                                           [&](engine::TouchEvent&) { ++taps; }, "clasico");
        app->stage().addChild(card);
        app->injectTouch(TouchPhase::Began, 200, 200);
        app->injectTouch(TouchPhase::Moved, 200 + c.dx, 200 + c.dy);
        app->injectTouch(TouchPhase::Ended, 200 + c.dx, 200 + c.dy);
        EXPECT_EQ(taps, c.dispara ? 1 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(sonidos.size(), c.dispara ? 1u : 0u);
        card->removeFromParent();
    }
}

TEST_F(UiFixture, StageCardTouchesReachTheStripAndThePadlockComesOff) {
    auto tira = engine::Sprite::create();
    int vistos = 0;
    tira->addEventListener(engine::Event::TOUCH, [&](engine::Event&) { ++vistos; });
    app->stage().addChild(tira);
    // The empty callback shows that a card needs no action to pass touches on; the last argument
    // puts the padlock on.
    auto card = EscenarioBoton::create("Terror", Arte::assets().getTexture("e_terror"), {}, "terror", true);
    tira->addChild(card);
    EXPECT_EQ(card->nombre, "terror");
    ASSERT_TRUE(card->candado);
    EXPECT_EQ(card->imagen()->color(), EscenarioBoton::kGris);
    EXPECT_EQ(card->panel()->color(), EscenarioBoton::kGris);
    app->injectTouch(TouchPhase::Began, 200, 200);
    app->injectTouch(TouchPhase::Ended, 200, 200);
    // One for Began and one for Ended: unlike Boton, the card lets its touches bubble, so the
    // strip around it can be dragged.
    EXPECT_EQ(vistos, 2);

    card->quitaCandado();
    EXPECT_FALSE(card->candado);
    EXPECT_EQ(card->imagen()->color(), 0xFFFFFFu);
    EXPECT_EQ(card->panel()->color(), Ventana::kColor);
    // The panel has to be at index 0, behind the other children, or it would cover them.
    EXPECT_EQ(card->getChildIndex(card->panel().get()), 0);
    EXPECT_EQ(card->numChildren(), 3);
}

// Centre planks of a 1000 x 300 panel: 952 x 252 inside the frame, tiles every 428 x 224, the
// last ones cut to what remains.
TEST_F(UiFixture, PanelTilesOverlapByTwoAndTheLastTileIsCroppedNotSqueezed) {
    // Flattening is turned off here so that the single planks can be examined as children; the
    // default, checked at the end, flattens.
    auto v = Ventana::create(1000, 300, false);
    auto centro = Arte::assets().getTexture("tabla_center");
    std::vector<engine::Image*> tiles;
    for (auto& c : v->children()) {
        auto* img = dynamic_cast<engine::Image*>(c.get());
        // Frame pieces are images too, so only those with the centre texture count. They come row
        // by row, which makes tiles[3] the first of the second row.
        if (img && img->texture() == centro) tiles.push_back(img);
    }
    ASSERT_EQ(tiles.size(), 6u); // 3 columns x 2 rows
    EXPECT_FLOAT_EQ(tiles[0]->x(), 24);
    EXPECT_FLOAT_EQ(tiles[1]->x(), 24 + 428);
    EXPECT_FLOAT_EQ(tiles[2]->x(), 24 + 856);
    // The third column starts at 856 and has 952 - 856 = 96 left. Its right texture edge must be
    // 96 / 430, about 0.223; a value of 1 would mean the whole plank had been squeezed in.
    EXPECT_FLOAT_EQ(tiles[2]->quadWidth(), 952 - 856);
    EXPECT_NEAR(tiles[2]->texCoords(1).x, (952.0f - 856) / 430, 1e-6);
    EXPECT_FLOAT_EQ(tiles[3]->y(), 24 + 224);
    EXPECT_FLOAT_EQ(tiles[3]->quadHeight(), 252 - 224);
    EXPECT_NEAR(tiles[3]->texCoords(2).y, (252.0f - 224) / 226, 1e-6);
    EXPECT_FALSE(v->isFlattened());
    auto b = v->getBounds(v.get());
    EXPECT_FLOAT_EQ(b.width, 1000);
    EXPECT_FLOAT_EQ(b.height, 300);
    EXPECT_TRUE(Ventana::create(390, 350)->isFlattened());
}

TEST_F(UiFixture, BackdropAndTitleBarSpanTheScreen) {
    auto bg = Background::create();
    auto b = bg->getBounds(bg.get());
    EXPECT_FLOAT_EQ(b.width, 1280);
    EXPECT_FLOAT_EQ(b.height, 720);
    EXPECT_TRUE(bg->isFlattened());

    int atras = 0;
    auto barra = BarraTitulo::create("Opciones", [&] { ++atras; });
    app->stage().addChild(barra);
    EXPECT_FLOAT_EQ(barra->getBounds(barra.get()).width, 1280);
    EXPECT_NEAR(barra->botonRegresar()->height(), 58, 0.01);
    barra->setTitulo("Creditos");
    EXPECT_EQ(barra->titulo(), "Creditos");
    app->injectTouch(TouchPhase::Began, 39, 34);
    app->injectTouch(TouchPhase::Ended, 39, 34);
    EXPECT_EQ(atras, 1);
}

TEST(ScoreTablaColores, PlacesHaveTheirTrophyTints) {
    // Places 10, 0 and -3 share one tint, so a number outside the table still gets a colour. No
    // application is needed, hence the plain TEST.
    const std::pair<int, std::uint32_t> casos[] = {{1, 0xFFCC00}, {2, 0xCCCCCC}, {3, 0xCC6600}, {4, 0x009966},
                                                   {5, 0x666699}, {6, 0x999966}, {7, 0xCC9999}, {8, 0x99CC99},
                                                   {9, 0x9999CC}, {10, 0x99CCFF}, {0, 0x99CCFF}, {-3, 0x99CCFF}};
    for (auto [lugar, color] : casos) EXPECT_EQ(ScoreTabla::colorLugar(lugar), color) << lugar;
}

TEST_F(UiFixture, ScoreRowHasTwoTintedTrophies) {
    auto fila = ScoreTabla::create("1 - 1234 m", 2);
    EXPECT_EQ(fila->texto()->text(), "1 - 1234 m");
    for (auto& t : {fila->trofeoIzquierdo(), fila->trofeoDerecho()}) {
        EXPECT_EQ(t->color(), 0xCCCCCCu);
        EXPECT_FLOAT_EQ(t->scaleX(), 0.4f);
    }
    EXPECT_FLOAT_EQ(fila->trofeoIzquierdo()->x(), 44);
    EXPECT_FLOAT_EQ(fila->trofeoDerecho()->x(), 530);
}

// ---- scrolling ----

class ScrollTest : public UiFixture {
protected:
    std::shared_ptr<engine::Sprite> lista(float alto, float y = 0) {
        auto l = engine::Sprite::create();
        l->addChild(engine::Quad::create(1280, alto, 0x223344));
        l->setY(y);
        app->stage().addChild(l);
        // The list is already on the stage and in place when scrolling starts. A second call hands
        // the scrolling over to the newer list.
        ScrollUtil::addScroll(l);
        return l;
    }
    void TearDown() override {
        // Scrolling is stopped while the stage and the app still exist, as the base TearDown
        // destroys both.
        ScrollUtil::removeScroll();
        UiFixture::TearDown();
    }
    void avanza(double s) { app->juggler().advanceTime(s); }
};

TEST_F(ScrollTest, FlingCarriesTheListFiveTimesTheLastMovement) {
    auto l = lista(3000, -1000);
    EXPECT_FLOAT_EQ(ScrollUtil::limite(), 720 - 3000);
    toca(l, TouchPhase::Began, 640, 400, 1.0);
    toca(l, TouchPhase::Moved, 640, 380, 1.1, 640, 400);
    // The last movement is 350 - 380 = -30, taken from the previous point given here, so the fling
    // aims at -1050 + 5 x -30 = -1200.
    toca(l, TouchPhase::Moved, 640, 350, 1.12, 640, 380);
    EXPECT_FLOAT_EQ(l->y(), -1050);
    toca(l, TouchPhase::Ended, 640, 350, 1.2, 640, 350);
    EXPECT_EQ(ScrollUtil::multiplicador(), 5);
    avanza(0.2);
    EXPECT_LT(l->y(), -1050);
    EXPECT_GT(l->y(), -1200);
    // The fling is over after 0.4 s, which fits the last gap between moves, 0.02 s, times 5 times
    // 4. The long wait that follows shows that no bounce starts inside the limits.
    avanza(0.2);
    EXPECT_NEAR(l->y(), -1200, 1e-3);
    avanza(2);
    EXPECT_NEAR(l->y(), -1200, 1e-3);
}

TEST_F(ScrollTest, FlingNearTheEndIsShortenedAndBouncesBackToTheLimit) {
    auto l = lista(3000, -2170); // limit -2280, half screen 360
    toca(l, TouchPhase::Began, 640, 500, 0);
    toca(l, TouchPhase::Moved, 640, 400, 0.05, 640, 500);
    ASSERT_FLOAT_EQ(l->y(), -2270);
    // With m = 5 the list would end at -2770 and with m = 4 at -2670, both beyond -2280 - 360 =
    // -2640; m = 3 gives -2570.
    toca(l, TouchPhase::Ended, 640, 400, 0.06);
    // -2270 - 100 m stays above -2640 first for m = 3.
    EXPECT_EQ(ScrollUtil::multiplicador(), 3);
    // The fling lasts 0.05 x 3 x 4 = 0.6 s, where 0.05 is the time between the press and the move.
    // It ends past the limit, which sets off the bounce.
    avanza(0.05 * 3 * 4);
    EXPECT_NEAR(l->y(), -2570, 1e-3);
    avanza(0.4);
    EXPECT_GT(l->y(), -2570);
    avanza(0.4); // the bounce lasts 0.5 + 0.1 x 3 s
    EXPECT_NEAR(l->y(), -2280, 1e-3);
}

TEST_F(ScrollTest, ReleasedPastTheTopBouncesBackInOneSecond) {
    auto l = lista(3000);
    toca(l, TouchPhase::Began, 640, 300, 0);
    // The list is still at 0 when this move arrives, so all 80 points count. The next move starts
    // past the end and adds only 50 / 5 = 10.
    toca(l, TouchPhase::Moved, 640, 380, 0.1, 640, 300);
    EXPECT_FLOAT_EQ(l->y(), 80);
    // Past the end the list follows at a fifth of the finger.
    toca(l, TouchPhase::Moved, 640, 430, 0.2, 640, 380);
    EXPECT_FLOAT_EQ(l->y(), 90);
    toca(l, TouchPhase::Ended, 640, 430, 0.3);
    avanza(0.5);
    EXPECT_GT(l->y(), 0.5f);
    avanza(0.5);
    EXPECT_NEAR(l->y(), 0, 1e-3);
}

TEST_F(ScrollTest, ShortListHasLimitZeroAndReturnsToZero) {
    for (float dy : {-60.0f, 60.0f}) {
        auto l = lista(300);
        // 720 - 300 would give a positive limit of 420; it is held at 0, so the list has a single
        // resting place whichever way it is pulled.
        EXPECT_FLOAT_EQ(ScrollUtil::limite(), 0);
        toca(l, TouchPhase::Began, 640, 300, 0);
        toca(l, TouchPhase::Moved, 640, 300 + dy, 0.1, 640, 300);
        toca(l, TouchPhase::Ended, 640, 300 + dy, 0.2);
        avanza(1);
        EXPECT_NEAR(l->y(), 0, 1e-3) << dy;
        l->removeFromParent();
    }
}

TEST_F(ScrollTest, OneTargetAtATimeAndLeavingTheStageEndsScrolling) {
    auto a = lista(3000);
    auto b = lista(3000);
    EXPECT_EQ(ScrollUtil::target(), b);
    // Adding b took the scrolling away from a, so a full drag on a leaves it where it was.
    toca(a, TouchPhase::Began, 640, 300, 0);
    toca(a, TouchPhase::Moved, 640, 250, 0.1, 640, 300);
    EXPECT_FLOAT_EQ(a->y(), 0);
    b->removeFromParent();
    EXPECT_FALSE(ScrollUtil::target());

    auto h = engine::Sprite::create();
    h->addChild(engine::Quad::create(3000, 200));
    app->stage().addChild(h);
    ScrollUtil::addVerticalScroll(h);
    EXPECT_FLOAT_EQ(ScrollUtil::limite(), 1280 - 3000);
    toca(h, TouchPhase::Began, 600, 100, 0);
    // This scroll follows x alone: the finger goes 50 left and 200 down, and only the 50 moves the
    // list.
    toca(h, TouchPhase::Moved, 550, 300, 0.1, 600, 100);
    EXPECT_FLOAT_EQ(h->x(), -50);
    EXPECT_FLOAT_EQ(h->y(), 0);
}

} // namespace
} // namespace volt::test
