/*
 * Runs the menu, options, credits, exit question and message screens against a small controller
 * built from ServiciosUI hooks, and checks their layout, routing and effects. A tap enters through
 * the application like a real touch, the button calls a hook, and the hook either records the
 * request or changes the stack of screens in historial. That stack and the stage's children must
 * change together, since back() and top() look only at the stack. Animations move when the global
 * juggler is advanced, and pictures from files appear once the main thread queue is drained.
 */
#include "UiFixture.h"

#include "data/DataLoader.h"
#include "util/Lenguaje.h"

#include "engine/events/KeyboardEvent.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/Ventana.h"
#include "voltTilin/pantallas/Creditos.h"
#include "voltTilin/pantallas/ErrorPantalla.h"
#include "voltTilin/pantallas/Menu.h"
#include "voltTilin/pantallas/Opciones.h"
#include "voltTilin/pantallas/Salir.h"

#include <filesystem>

namespace volt::test {
namespace {

using engine::TouchPhase;

// A stand-in for the screen controller: a history of screens stacked on the stage, the back key
// to the top-most one, the overlays these screens ask for by name.
class PantallasTest : public UiFixture {
protected:
    // The hooks go in after the base fixture's own setup, so these are the ones in force when the
    // test begins.
    void SetUp() override {
        UiFixture::SetUp();
        ganchosControlador();
    }
    // Kept apart from SetUp() because the cover test restarts the application for each window size
    // and has to install the hooks again.
    void ganchosControlador() {
        ServiciosUI::Ganchos g;
        g.playInterfaz = [this](const std::string& id) { sonidos.push_back(id); };
        // Every name is recorded, but only three open a screen. "jugar", "logros" and "scores"
        // leave the stack as it was, so a test can go on tapping the menu after them.
        g.cambiaPantalla = [this](const std::string& n) {
            pantallas.push_back(n);
            if (n == "salir") push(Salir::create());
            else if (n == "opciones") push(Opciones::create());
            else if (n == "creditos") push(Creditos::create("A game by us"));
        };
        g.regresaPantalla = [this] {
            ++regresos;
            // The count goes up before this test, so a return asked from the last screen is
            // recorded although that screen stays.
            if (historial.size() <= 1) return;
            historial.back()->removeFromParent();
            historial.pop_back();
        };
        g.onMusica = [this] { musicaMuda = !musicaMuda; };
        g.onFX = [this] { fxMudo = !fxMudo; };
        // Despite the name, the answer is the mute flag: true means the music is silenced.
        // isFXActivo answers the same way for the effects.
        g.isMusicaActivo = [this] { return musicaMuda; };
        g.isFXActivo = [this] { return fxMudo; };
        g.abreDireccion = [this](const std::string& d) { direcciones.push_back(d); };
        g.salir = [this] { ++salidas; };
        ServiciosUI::setGanchos(g);
    }

    void push(engine::DisplayObjectPtr p) {
        // The stage gets its share of the pointer before p is moved into the history; the other
        // way round it would receive an empty one. The last entry is therefore also the top-most
        // child.
        app->stage().addChild(p);
        historial.push_back(std::move(p));
    }
    // Needs at least one screen in the history. The cast to a reference throws std::bad_cast if
    // the top one is not a PantallaBase, which fails the test at once.
    void back() { dynamic_cast<PantallaBase&>(*historial.back()).onBackButton(); }
    // The touch names no target: the application finds what lies under the point, so a button
    // covered by another screen is not reached.
    void tap(float x, float y) {
        app->injectTouch(TouchPhase::Began, x, y);
        app->injectTouch(TouchPhase::Ended, x, y);
    }
    // Centre of an object in stage points.
    static engine::Point centro(const engine::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // The centre is worked out at the moment of the tap, so the object must already be at its
    // final place.
    void tap(const engine::DisplayObject& o) {
        auto c = centro(o);
        tap(c.x, c.y);
    }
    std::string top() const { return historial.empty() ? "" : historial.back()->name(); }

    std::vector<engine::DisplayObjectPtr> historial;
};

TEST_F(PantallasTest, BackKeyRoutingOfMenuExitQuestionAndOverlays) {
    auto menu = Menu::create("https://video.example.org/x", "https://social.example.org/x");
    push(menu);
    EXPECT_EQ(top(), "menu");
    back();
    EXPECT_EQ(top(), "salir");
    back();
    EXPECT_EQ(top(), "menu");
    EXPECT_EQ(historial.size(), 1u);
    // The question was stacked over the menu, which never left the stage.
    EXPECT_EQ(menu->parent(), &app->stage());

    // The cancel button closes the question too; accept quits.
    back();
    auto salir = std::dynamic_pointer_cast<Salir>(historial.back());
    ASSERT_TRUE(salir);
    tap(*salir->botonCancelar());
    EXPECT_EQ(top(), "menu");
    EXPECT_EQ(salidas, 0);
    back();
    tap(*std::dynamic_pointer_cast<Salir>(historial.back())->botonAceptar());
    EXPECT_EQ(salidas, 1);

    // Options and credits close with the back key and with their bar's back button.
    historial.back()->removeFromParent();
    historial.pop_back();
    ServiciosUI::cambiaPantalla("opciones");
    ServiciosUI::cambiaPantalla("creditos");
    EXPECT_EQ(top(), "creditos");
    back();
    EXPECT_EQ(top(), "opciones");
    tap(*std::dynamic_pointer_cast<Opciones>(historial.back())->barra()->botonRegresar());
    EXPECT_EQ(top(), "menu");
}

TEST_F(PantallasTest, MenuButtonsNameTheirScreensAndOpenTheMakersLinks) {
    auto menu = Menu::create("https://video.example.org/x", "https://social.example.org/y");
    push(menu);
    const auto& b = menu->botones();
    ASSERT_EQ(b.size(), 6u);
    // Options has to come last of the four, because it is the only one that puts a screen over the
    // menu.
    for (int i = 0; i < 4; ++i) tap(*b[i]);
    EXPECT_EQ(pantallas, (std::vector<std::string>{"jugar", "logros", "scores", "opciones"}));
    // Options was opened on top: close it before tapping the menu's link buttons.
    back();
    tap(*b[4]);
    tap(*b[5]);
    EXPECT_EQ(direcciones, (std::vector<std::string>{"https://video.example.org/x", "https://social.example.org/y"}));
    // One sound for each of the six taps; the back key in between adds none.
    EXPECT_EQ(sonidos.size(), 6u);
    // 15 points from the left and bottom edges, the social button 15 above.
    EXPECT_FLOAT_EQ(b[4]->x(), 15);
    // On a screen 720 high the first link's lower edge falls at 705, and the other one ends 15
    // points above the first one's top.
    EXPECT_FLOAT_EQ(b[4]->y() + b[4]->height(), 720 - 15);
    EXPECT_FLOAT_EQ(b[5]->y() + b[5]->height(), b[4]->y() - 15);
}

TEST_F(PantallasTest, EmptyLinksHaveNoButtonsAndTheCreditLineFollowsTheLanguage) {
    auto menu = Menu::create("", "");
    push(menu);
    const auto& b = menu->botones();
    // The list keeps its six entries even without links, so the indices mean the same in every
    // menu; the two link buttons are only hidden.
    ASSERT_EQ(b.size(), 6u);
    EXPECT_TRUE(b[3]->visible());
    EXPECT_FALSE(b[4]->visible());
    EXPECT_FALSE(b[5]->visible());
    // Touching where the hidden button would be must not open an empty address.
    tap(*b[4]);
    EXPECT_TRUE(direcciones.empty());

    // Without a line in the settings the credits read the text table, in either language.
    for (const char* linea : {"el estudio Volt", "the Volt studio"}) {
        // The screen is created after each load because the line is read from the table at
        // creation.
        Lenguaje::cargaTabla({engine::AmfValue::object({{"autor", linea}})});
        EXPECT_EQ(Creditos::create("")->autor()->text(), linea);
    }
    // The table still holds the last line loaded, so this shows that a text given to create() wins
    // over it.
    EXPECT_EQ(Creditos::create("Hecho en casa")->autor()->text(), "Hecho en casa");
}

TEST_F(PantallasTest, CoverFillsTheWidthOnWideScreensAndTheHeightOnSquarerOnes) {
    struct Caso {
        int w, h;
        // The cover measures 1200 x 800 and takes the larger of the two ratios. For 1024 x 768
        // these are 0.853 and 0.96, so it is drawn 1152 wide and x is (1024 - 1152) / 2 = -64, the
        // same cut on both sides.
        float escala, x;
    } casos[] = {{1280, 720, 1280.0f / 1200, 0}, {1024, 768, 768.0f / 800, (1024 - 1200 * 0.96f) / 2},
                 {1200, 800, 1, 0}};
    for (const auto& c : casos) {
        // The size is fixed when the application starts, so each case closes the previous one and
        // opens its own.
        para();
        arranca(c.w, c.h);
        ganchosControlador();
        auto menu = Menu::create("", "");
        EXPECT_NEAR(menu->escala(), c.escala, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(menu->portadaX(), c.x, 1e-3);
        // What is drawn is the cover's on-screen part, at the cover's scale.
        auto b = menu->portada()->getBounds(menu.get());
        EXPECT_NEAR(b.x, 0, 1e-3);
        // The drawn piece is as wide as the window and not as the scaled cover: at 1024 x 768 the
        // 128 points that stick out are left out of it.
        EXPECT_NEAR(b.width, float(c.w), 1e-2);
        EXPECT_NEAR(b.height, float(c.h), 1e-2);
        auto* primera = dynamic_cast<engine::Image*>(menu->portada()->getChildAt(0));
        ASSERT_TRUE(primera);
        // The left cut as a fraction of the picture's width: 64 / 0.96 = 66.7 picture points, over
        // 1200 gives about 0.056.
        EXPECT_NEAR(primera->texCoords(0).x, -c.x / c.escala / 1200, 1e-5);
        EXPECT_NEAR(menu->anclaX(), 575 * c.escala, 1e-3);
        EXPECT_NEAR(menu->anclaY(), 200 * c.escala, 1e-3);
        // The buttons hang from the anchor at unscaled offsets.
        EXPECT_NEAR(menu->botones()[0]->x(), menu->anclaX(), 1e-3);
        // Only the anchor follows the cover's scale. At 0.96 it lies at y 192 and the fourth
        // button at 192 + 240 = 432; a scaled offset would give 422.4.
        EXPECT_NEAR(menu->botones()[3]->y(), menu->anclaY() + 240, 1e-3);
        EXPECT_FLOAT_EQ(menu->botones()[3]->scaleX(), 1);
    }
}

TEST_F(PantallasTest, OptionsSwitchesShowTheMuteStateAndToggleIt) {
    // Set before the screen exists, since the switch takes its first state from the hook at
    // creation.
    musicaMuda = true;
    auto op = Opciones::create();
    push(op);
    EXPECT_TRUE(op->botonMusica()->estado());
    EXPECT_FALSE(op->botonFX()->estado());
    tap(*op->botonMusica());
    EXPECT_FALSE(musicaMuda);
    // estado() true stands for muted, so turning the music back on clears it.
    EXPECT_FALSE(op->botonMusica()->estado());
    tap(*op->botonFX());
    EXPECT_TRUE(fxMudo);
    EXPECT_TRUE(op->botonFX()->estado());
    // A new options screen reads the switches again.
    auto otra = Opciones::create();
    EXPECT_FALSE(otra->botonMusica()->estado());
    EXPECT_TRUE(otra->botonFX()->estado());
    // Either side of the centre line, 20 points away, above the middle.
    EXPECT_FLOAT_EQ(op->botonMusica()->x() + op->botonMusica()->width(), 640 - 20);
    EXPECT_FLOAT_EQ(op->botonFX()->x(), 640 + 20);
    // The lower edge has to stay above 360, the middle of the 720 points.
    EXPECT_LT(op->botonFX()->y() + op->botonFX()->height(), 360);
    tap(*op->botonCreditos());
    EXPECT_EQ(top(), "creditos");
}

TEST_F(PantallasTest, OptionsSmoothMotionSwitchTurnsTheWindowsDrawingBetweenFramesOnAndOff) {
    namespace fs = std::filesystem;
    const fs::path media = fs::absolute(VOLT_MEDIA_BUILD_DIR);
    DataLoader::Contexto ctx;
    ctx.storage = std::make_shared<const engine::Storage>(media.parent_path(), fs::temp_directory_path());
    ctx.carpeta = media.filename().string();
    // Loads the real texts, as the captions are compared with them. The storage root is the folder
    // that holds the media, and carpeta is the media folder's own name inside it.
    ASSERT_TRUE(Lenguaje::initLenguaje(ctx));
    // A known starting value, set before the screen is created so that its first caption is the
    // one for on.
    app->setInterpolation(true);
    auto op = Opciones::create();
    push(op);
    EXPECT_GT(op->botonSuave()->y(), op->botonCreditos()->y() + op->botonCreditos()->height()) << "below the credits";
    const std::string encendido = op->botonSuave()->texto()->text();
    EXPECT_EQ(encendido, Lenguaje::L("bsuave1"));
    // Without this the comparison above would also pass if both the caption and the text were
    // empty.
    EXPECT_FALSE(encendido.empty());
    tap(*op->botonSuave());
    EXPECT_FALSE(app->interpolation());
    const std::string apagado = op->botonSuave()->texto()->text();
    EXPECT_EQ(apagado, Lenguaje::L("bsuave0")) << "the caption says the switch is off";
    EXPECT_NE(apagado, encendido);
    EXPECT_EQ(Opciones::create()->botonSuave()->texto()->text(), apagado) << "a new options screen reads it again";
    tap(*op->botonSuave());
    EXPECT_TRUE(app->interpolation());
    EXPECT_EQ(op->botonSuave()->texto()->text(), encendido);
}

TEST_F(PantallasTest, StackedMessagesCloseOneTouchAtATime) {
    push(Menu::create("", ""));
    push(ErrorPantalla::create("primero"));
    push(ErrorPantalla::create("segundo", "t_monedas"));
    // Keeps the message alive once the history drops it, so that it can be closed a second time
    // further down.
    auto arriba = historial.back();
    auto abajo = historial[1];
    // A single tap closes only the top message: neither its start nor its end may carry on to the
    // one beneath.
    tap(640, 360);
    EXPECT_EQ(historial.size(), 2u);
    EXPECT_EQ(historial.back(), abajo);
    EXPECT_FALSE(arriba->parent());
    // A second close of the same message does nothing.
    std::dynamic_pointer_cast<ErrorPantalla>(arriba)->onBackButton();
    EXPECT_EQ(historial.size(), 2u);
    back();
    EXPECT_EQ(top(), "menu");
    // Two messages, two returns: the repeated close of the first one was not counted.
    EXPECT_EQ(regresos, 2);
}

TEST_F(PantallasTest, MessageSwingsInAndItsPictureComesFromTheFile) {
    auto e = ErrorPantalla::create("Sin monedas", "t_monedas");
    push(e);
    EXPECT_EQ(e->name(), "error");
    EXPECT_FALSE(e->imagen()->texture()); // the empty placeholder first
    // The placeholder already has the final 256 points, so the picture's arrival does not change
    // the layout.
    EXPECT_FLOAT_EQ(e->imagen()->quadWidth(), 256);
    EXPECT_FLOAT_EQ(e->grupo()->scaleX(), 2);
    EXPECT_NEAR(e->grupo()->rotation(), 3.14159265f / 4, 1e-5);
    // The picture's loading waits in the queue, so nothing shows until it is drained.
    engine::MainThreadQueue::instance().drain();
    ASSERT_TRUE(e->imagen()->texture());
    EXPECT_FLOAT_EQ(e->imagen()->quadWidth(), 256);
    // The swing takes the group from twice its size and 45 degrees to full size and upright within
    // half a second.
    app->juggler().advanceTime(0.5);
    EXPECT_FLOAT_EQ(e->grupo()->scaleX(), 1);
    EXPECT_NEAR(e->grupo()->rotation(), 0, 1e-6);
    EXPECT_EQ(e->texto()->text(), "Sin monedas");

    auto d = ErrorPantalla::create("x");
    // With no picture name the message uses "error" from the art already loaded, so there is no
    // queue to wait for.
    EXPECT_EQ(d->imagen()->texture(), Arte::assets().getTexture("error"));
}

TEST_F(PantallasTest, MessagePictureNamesNeverWalkOutOfTheAssetsFolder) {
    // Refused are separators of either kind, dots, blanks and the empty name. The accepted ones
    // below use letters, digits, "_" and "-".
    for (std::string bad : {"../fuente", "a/b", "", "t monedas", "..", "x\\y"}) {
        EXPECT_FALSE(ErrorPantalla::nombreImagenValido(bad)) << bad;
        auto e = ErrorPantalla::create("m", bad);
        // Drained so that a load queued for the bad name would have run by now; otherwise the
        // missing texture would prove nothing.
        engine::MainThreadQueue::instance().drain();
        EXPECT_FALSE(e->imagen()->texture()) << bad;
    }
    for (std::string ok : {"error", "t_monedas", "t_bug", "e-terror2"}) EXPECT_TRUE(ErrorPantalla::nombreImagenValido(ok));
    // A picture that is not there leaves the placeholder and the message.
    auto e = ErrorPantalla::create("m", "no_existe");
    engine::MainThreadQueue::instance().drain();
    EXPECT_FALSE(e->imagen()->texture());
    EXPECT_EQ(e->texto()->text(), "m");
}

TEST_F(PantallasTest, ExitQuestionLayout) {
    auto s = Salir::create();
    // The 350 x 200 panel is centred in 1280 x 720, which puts its corner at (465, 260). The
    // button centres then fall at x 565 and 715, their tops at y 380, and the question at y 290.
    const float top = (720 - 200) / 2.0f;
    EXPECT_FLOAT_EQ(s->panel()->y(), top);
    EXPECT_FLOAT_EQ(s->panel()->x(), (1280 - 350) / 2.0f);
    EXPECT_FLOAT_EQ(centro(*s->botonCancelar()).x, 640 - 75);
    EXPECT_FLOAT_EQ(centro(*s->botonAceptar()).x, 640 + 75);
    EXPECT_FLOAT_EQ(s->botonCancelar()->y(), top + 120);
    EXPECT_FLOAT_EQ(s->pregunta()->y(), top + 30);
}

} // namespace
} // namespace volt::test
