// The stage selection, the buy-stage window and the unlock celebration on a real save store.
#include "TiendaFixture.h"

#include "data/Equipo.h"
#include "engine/events/KeyboardEvent.h"
#include "voltTilin/ControlTeclado.h"
#include "voltTilin/arte/EmisorParticulas.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/EscenarioBoton.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/Tripulacion.h"
#include "voltTilin/pantallas/CompraEscenario.h"
#include "voltTilin/pantallas/DesbloqueaEscenario.h"
#include "voltTilin/pantallas/Escenarios.h"

namespace volt::test {
namespace {

using engine::TouchPhase;

// Every test starts with a fresh Escenarios on the stage. What the screen asks of the program ends
// up in members inherited from TiendaFixture: escenario, juegos, pantallas, compras, regresos,
// errores and desbloqueos. The tests read those instead of opening real screens.
class EscenariosTest : public TiendaFixture {
protected:
    void SetUp() override {
        TiendaFixture::SetUp();
        nueva();
    }
    // The previous screen leaves the stage first, so two strips never share it and take the same
    // touches. reset() comes last, once the new screen has its parent.
    void nueva() {
        if (escenarios) escenarios->removeFromParent();
        escenarios = Escenarios::create();
        app->stage().addChild(escenarios);
        escenarios->reset();
    }
    // i runs from 0 to 2 in the order the screen lays the cards out: 0 picks "clasico", 1 is
    // "terror" and 2 is "proximos".
    const std::shared_ptr<EscenarioBoton>& carta(int i) { return escenarios->cartas()[std::size_t(i)]; }
    // Compares texture handles, not names. The test on img->texture() keeps an image that has no
    // texture from matching a name for which the lookup gives nothing either.
    bool tex(const engine::ImagePtr& img, const std::string& nombre) {
        return img && img->texture() && img->texture() == Arte::assets().getTexture(nombre);
    }
    // A finger pressed on a card and moved sideways by dx before it lifts.
    void arrastra(int i, float dx) {
        const auto& c = carta(i);
        // Measured once, in stage points, before the finger goes down: the drag itself moves the
        // strip, so asking again midway would shift the finger along with the card.
        auto b = c->getBounds(nullptr);
        const float x = b.x + b.width / 2, y = b.y + b.height / 2;
        toca(c, TouchPhase::Began, x, y, 0);
        // The whole shift happens in this step, whose last pair is where the finger was before.
        // The lift repeats the final point as its previous one and so adds no movement. With dx 0
        // the three steps make a plain tap.
        toca(c, TouchPhase::Moved, x + dx, y, 0.1, x, y);
        toca(c, TouchPhase::Ended, x + dx, y, 0.2, x + dx, y);
    }

    std::shared_ptr<Escenarios> escenarios;
};

TEST_F(EscenariosTest, TappingAnOpenCardShowsItsCrewAndBackReturnsToTheStrip) {
    // ScrollUtil is asked through static calls and has a single target, so the screen must hand it
    // over on entering the crew view and take it back on leaving.
    ASSERT_EQ(ScrollUtil::target(), escenarios->tira());
    EXPECT_FALSE(escenarios->panel()->visible());
    const float x0 = carta(0)->x();
    arrastra(0, 0);
    ASSERT_EQ(escenarios->elegida(), carta(0).get());
    EXPECT_EQ(escenario, "clasico");
    EXPECT_EQ(escenarios->barra()->titulo(), Lenguaje::L("ptitulo2"));
    EXPECT_TRUE(escenarios->panel()->visible());
    EXPECT_FALSE(carta(1)->visible());
    EXPECT_FALSE(ScrollUtil::target()) << "the crew view does not scroll";
    // One second is enough for the entry animation to end; the exact positions below hold only
    // after it.
    app->juggler().advanceTime(1);
    const float W = 1280;
    // The chosen card ends centred in the right half: a card 300 wide would stand at 640 + (640 -
    // 300) / 2 = 810, with 170 points free on either side.
    EXPECT_FLOAT_EQ(carta(0)->x(), W / 2 + (W / 2 - EscenarioBoton::kAncho) / 2);
    EXPECT_FLOAT_EQ(escenarios->panel()->y(), 0);
    EXPECT_FLOAT_EQ(escenarios->panel()->alpha(), 1);

    pulsa(escenarios->botonComenzar());
    EXPECT_EQ(juegos, 1);
    pulsa(escenarios->botonPersonalizar());
    EXPECT_EQ(pantallas, (std::vector<std::string>{"tienda"}));

    // The first back is spent inside the screen, so regresos stays at 0; only the second one, from
    // the strip, leaves it.
    escenarios->onBackButton();
    EXPECT_EQ(regresos, 0);
    EXPECT_EQ(escenarios->barra()->titulo(), Lenguaje::L("ptitulo"));
    EXPECT_FALSE(escenarios->panel()->visible());
    EXPECT_TRUE(carta(1)->visible());
    // Title, visibility and scroll target change at once, before any time passes. Only the card's
    // place and alpha wait for the animation checked after the next advance.
    EXPECT_EQ(ScrollUtil::target(), escenarios->tira());
    app->juggler().advanceTime(1);
    EXPECT_FLOAT_EQ(carta(0)->x(), x0);
    EXPECT_FLOAT_EQ(carta(1)->alpha(), 1);
    EXPECT_EQ(escenario, "clasico");
    escenarios->onBackButton();
    EXPECT_EQ(regresos, 1);
}

// A player with only the arrows and Enter (or a controller's d-pad and A): the cards are buttons,
// the one half off the strip's end scrolls into view when chosen, and Enter picks and starts.
TEST_F(EscenariosTest, TheKeysChooseACardBringItIntoViewAndStartTheGame) {
    using namespace engine::KeyCode;
    // Both hooks read the member escenarios when they are called, so the control follows whatever
    // screen the fixture holds at that moment.
    ControlTeclado teclas(*app, {.pantalla = [this] { return escenarios; }, .ambito = [this] { return escenarios.get(); }});
    // One turn is a frame of 1/24 s. The animations move first, so actualiza() sees the positions
    // of the frame just played.
    auto espera = [&](int cuadros) {
        for (int i = 0; i < cuadros; ++i) {
            app->juggler().advanceTime(1.0 / 24);
            teclas.actualiza();
        }
    };
    // A full stroke, down and then up, so no key is still held when the next one arrives.
    auto tecla = [&](int k) {
        teclas.tecla(k, true, false);
        teclas.tecla(k, false, false);
    };
    // Looks at the horizontal extent only, since the strip scrolls sideways. A card that just
    // touches 0 or 1280 counts as inside.
    auto enPantalla = [](engine::DisplayObject* o) {
        const auto b = o->getBounds(nullptr);
        return b.x >= 0 && b.right() <= 1280;
    };
    espera(ControlTeclado::kCuadrosAsentado);
    tecla(DOWN);  // the first key shows the first button, the title bar's back button
    tecla(DOWN);
    EXPECT_EQ(teclas.enfocado(), carta(0).get());
    tecla(RIGHT);
    EXPECT_EQ(teclas.enfocado(), carta(1).get());
    // Guards the check that follows: if the third card already fitted, finding it in view after
    // the key would prove nothing about scrolling.
    ASSERT_FALSE(enPantalla(carta(2).get())) << "the last card starts half off the screen";
    tecla(RIGHT);
    EXPECT_EQ(teclas.enfocado(), carta(2).get());
    EXPECT_TRUE(enPantalla(carta(2).get())) << "the strip scrolled it into view";
    // The strip's x falls as it scrolls, from 0 into negative values, so limite() + 80 is a stop
    // 80 points short of the furthest scroll.
    EXPECT_FLOAT_EQ(escenarios->tira()->x(), ScrollUtil::limite() + 80) << "20 points from the edge, no further";
    tecla(RIGHT);
    EXPECT_EQ(teclas.enfocado(), carta(2).get()) << "nothing lies further right";
    tecla(LEFT);
    tecla(LEFT);
    EXPECT_EQ(teclas.enfocado(), carta(0).get());
    EXPECT_TRUE(enPantalla(carta(0).get()));

    tecla(ENTER);  // the scroll was the keys' own: the card is pressed at once
    ASSERT_EQ(escenarios->elegida(), carta(0).get());
    // 24 frames make the one second the panel needs, and the control then gets its settling frames
    // on top.
    espera(24 + ControlTeclado::kCuadrosAsentado);  // the panel comes in and settles
    tecla(DOWN);
    tecla(RIGHT);
    EXPECT_EQ(teclas.enfocado(), escenarios->botonComenzar().get());
    tecla(ENTER);
    EXPECT_EQ(juegos, 1);
    // The focus passed over both locked cards on its way, and moving it there must not count as
    // pressing them.
    EXPECT_TRUE(compras.empty());
}

// Pins both sides of the limit between tap and drag: 11 points of travel scroll, 10 still pick.
// arrastra() reads the card's bounds anew on each call, so the later presses land on the cards
// although the strip has moved.
TEST_F(EscenariosTest, DraggingTheStripByElevenPointsPicksNothing) {
    arrastra(0, -11);
    EXPECT_EQ(escenarios->elegida(), nullptr);
    EXPECT_FLOAT_EQ(escenarios->tira()->x(), -11) << "the drag moved the strip";
    arrastra(1, -11);
    EXPECT_TRUE(compras.empty());
    arrastra(1, -10);  // ten points is still a tap
    EXPECT_EQ(compras, (std::vector<std::string>{"terror"}));
}

TEST_F(EscenariosTest, LockedCardsOpenTheBuyWindowAndAnOpenTerrorStageShowsItsCrew) {
    ASSERT_TRUE(carta(1)->candado);
    ASSERT_TRUE(carta(2)->candado);
    arrastra(1, 0);
    arrastra(2, 0);
    EXPECT_EQ(compras, (std::vector<std::string>{"terror", "proximos"}));
    // A locked card goes to the buy window without becoming the chosen one, and the current stage
    // does not change.
    EXPECT_EQ(escenarios->elegida(), nullptr);
    EXPECT_EQ(escenario, "clasico");

    // Once the stage is owned, the next reset takes the padlock off; picking it shows its crew.
    io->itemsComprados.push_back(DataManager::kTerror);
    escenarios->reset();
    EXPECT_FALSE(carta(1)->candado);
    arrastra(1, 0);
    EXPECT_EQ(escenario, "terror");
    EXPECT_TRUE(tex(escenarios->tripulacion()->nave(), "n_ataud"));
    // Picture names put an "e" before the special's id, so "e_puerco" is drawn with "ee_puerco".
    EXPECT_TRUE(tex(escenarios->especiales()[0], "e" + io->espEquipados()[0]));
    escenarios->onBackButton();
    EXPECT_EQ(escenario, "terror") << "the stage stays chosen";
}

TEST_F(EscenariosTest, CrewPanelFollowsTheEquipment) {
    struct Caso {
        const char* casco;
        const char* item;
        const char* personajes;
        bool conItem;
    };
    // Two opposite cases: the ids "s_vacia" and "p_vacio" stand for no hat and no item and hide
    // their pictures, while real ids show them. conItem serves hat and item alike because each
    // case sets both or neither. The riders' picture differs between the cases too.
    const Caso casos[] = {{"s_vacia", "p_vacio", "nave_v0", false}, {"s_vaquero", "p_superchile", "nave2_v0", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.casco);
        Equipo eq = Equipo::clasicoPorDefecto();
        eq.casco = c.casco;
        eq.item = c.item;
        eq.nave = "n_nube";
        eq.p = true;
        io->setItemsEquipados(eq);
        // The equipment was changed in the store, behind the open screen's back, so the panel is
        // told to read it again.
        escenarios->actualizaEquipo();
        const auto& t = *escenarios->tripulacion();
        EXPECT_TRUE(tex(t.personajes(), c.personajes));
        EXPECT_EQ(t.casco()->visible(), c.conItem);
        EXPECT_EQ(t.itemFondo()->visible(), c.conItem);
        EXPECT_EQ(t.item()->visible(), c.conItem);
        EXPECT_FALSE(t.cara()->visible());
        // The turbines have no id of their own: their picture is the vehicle's id with "_s" added.
        EXPECT_TRUE(tex(t.turbinas(), "n_nube_s"));
        // Turbines in front: just behind the hat.
        EXPECT_EQ(t.crew()->getChildIndex(t.turbinas().get()), t.crew()->getChildIndex(t.casco().get()) - 1);
        // The preview's size is the product of its own scale and that of the group holding the
        // crew. Changing one without the other would break the fixed final size.
        EXPECT_FLOAT_EQ(t.scaleX() * t.crew()->parent()->scaleX(), Tripulacion::kEscala);
    }
}

TEST_F(EscenariosTest, BackFromTheShopTheCrewViewShowsTheNewEquipment) {
    arrastra(0, 0);
    ASSERT_TRUE(escenarios->elegida());
    EXPECT_FALSE(escenarios->tripulacion()->casco()->visible());
    // The shop covers the screen, equips a hat and a special, and closes.
    escenarios->removeFromParent();
    // Written straight into the store, with no call to the screen, so what refreshes the crew view
    // can only be its return to the stage.
    io->itemsEquipados().casco = "s_chef";
    io->espEquipados()[2] = "e_puerco";
    app->stage().addChild(escenarios);
    EXPECT_TRUE(tex(escenarios->tripulacion()->casco(), "s_chef"));
    EXPECT_TRUE(escenarios->tripulacion()->casco()->visible());
    EXPECT_TRUE(tex(escenarios->especiales()[2], "ee_puerco"));
}

TEST_F(EscenariosTest, BuyingTheTerrorStageNeedsAThousandCoins) {
    // 999 coins: the window closes and the message tells the coins are short.
    io->monedas = 999;
    // The strip made in SetUp() stays on the stage beneath the window, which lets the test watch
    // the padlock of its terror card.
    auto compra = CompraEscenario::create("terror");
    app->stage().addChild(compra);
    ASSERT_TRUE(compra->botonPrecio());
    EXPECT_EQ(compra->texto()->text(), Lenguaje::L("desscore"));
    pulsa(compra->botonPrecio());
    EXPECT_EQ(regresos, 1);
    // The recorder joins the message and its picture name with a bar, so one string checks both.
    EXPECT_EQ(errores, (std::vector<std::string>{Lenguaje::L("tb_compra") + "|t_monedas"}));
    EXPECT_EQ(desbloqueos, 0);
    EXPECT_TRUE(carta(1)->candado);
    EXPECT_FALSE(io->escenarioAbierto());

    // 1000 coins: the padlock goes at once, the coins drop to 0, the celebration is asked for once.
    io->monedas = 1000;
    compra = CompraEscenario::create("terror");
    app->stage().addChild(compra);
    pulsa(compra->botonPrecio());
    // A second press on the window that has already sold the stage. It must not close, charge or
    // celebrate again, hence regresos at 2 (one per window) and desbloqueos at 1.
    pulsa(compra->botonPrecio());
    EXPECT_EQ(regresos, 2);
    EXPECT_EQ(desbloqueos, 1);
    // No reset() happens between the purchase and this check: the purchase itself has to reach the
    // card already on the stage.
    EXPECT_FALSE(carta(1)->candado);
    EXPECT_EQ(io->monedas, 0);
    // The same two facts are asked once more after the store is opened again, so they have to be
    // in the save.
    abreSave();
    EXPECT_TRUE(io->escenarioAbierto());
    EXPECT_EQ(io->monedas, 0);

    // The coming stages only tell they are coming.
    auto proximos = CompraEscenario::create("proximos");
    EXPECT_FALSE(proximos->botonPrecio());
    EXPECT_EQ(proximos->texto()->text(), Lenguaje::L("desproximos"));
}

TEST_F(EscenariosTest, CelebrationSwingsInThenFiresStarsAndATouchClosesIt) {
    auto fiesta = DesbloqueaEscenario::create();
    app->stage().addChild(fiesta);
    EXPECT_FLOAT_EQ(fiesta->grupo()->scaleX(), 2);
    // Runs past the end of the swing, where scale and rotation must have landed exactly on 1 and 0
    // and the firework has sounded once.
    app->juggler().advanceTime(0.6);
    EXPECT_FLOAT_EQ(fiesta->grupo()->scaleX(), 1);
    EXPECT_FLOAT_EQ(fiesta->grupo()->rotation(), 0);
    EXPECT_EQ(std::count(sonidos.begin(), sonidos.end(), "firework"), 1);
    bool estrellas = false;
    // The emitters have no accessor, so they are found by type among the window's direct children.
    for (auto& c : fiesta->children()) estrellas = estrellas || std::dynamic_pointer_cast<EmisorParticulas>(c);
    EXPECT_TRUE(estrellas);
    // The picture comes from its own file on the next turn of the loop.
    engine::MainThreadQueue::instance().drain();
    EXPECT_TRUE(fiesta->imagen()->visible());

    toca(fiesta, TouchPhase::Began, 10, 10);
    toca(fiesta, TouchPhase::Ended, 10, 10);
    // The touch has already closed the window, and a back key arriving after it must not ask for a
    // second return.
    fiesta->onBackButton();
    EXPECT_EQ(regresos, 1) << "closed once";
}

} // namespace
} // namespace volt::test
