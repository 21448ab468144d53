#include "../ui/UiFixture.h"

#include "engine/display/Quad.h"
#include "voltClasico/arte/EscenarioClasico.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/pantallas/Pausa.h"

#include <cstdlib>
#include <optional>

namespace volt::test {
namespace {

using engine::TouchPhase;

// A round controller that only writes down what the overlay asks of it, with the flag as it
// stood at each call.
class JuegoFalso : public VoltEscenario {
public:
    void onArteComplete() override {}
    void jugarTienda() override {}
    void jugar() override { llamadas.push_back(Pausa::banpausa ? "jugar en pausa" : "jugar"); }
    void onPausa() override { llamadas.push_back(Pausa::banpausa ? "pausa" : "sigue"); }
    void onBackButton() override {}
    std::vector<std::string> llamadas;
};

// The controller's own copy of the flag, while it still declares one.
template <class C>
std::optional<bool> banderaDe() {
    if constexpr (requires { C::banpausa; }) return bool(C::banpausa);
    else return std::nullopt;
}

class PausaTest : public UiFixture {
protected:
    void SetUp() override {
        Pausa::banpausa = false;
        UiFixture::SetUp();
    }
    void TearDown() override {
        pausa.reset();
        juego.reset();
        Pausa::banpausa = false;
        UiFixture::TearDown();
    }

    // The game screen with the overlay above it, as the root controller stacks them.
    void monta(bool conJuego = true) {
        if (conJuego) {
            juego = std::make_shared<JuegoFalso>();
            app->stage().addChild(juego);
        }
        Pausa::Enlaces enlaces;
        enlaces.juego = [this]() -> VoltEscenario* { return juego.get(); };
        enlaces.onRegresaMenu = [this] { menus.push_back(Pausa::banpausa); };
        pausa = Pausa::create(std::move(enlaces));
        app->stage().addChild(pausa);
    }

    void tap(float x, float y) {
        app->injectTouch(TouchPhase::Began, x, y);
        app->injectTouch(TouchPhase::Ended, x, y);
    }
    void tap(const engine::DisplayObject& o) {
        auto b = o.getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }

    // Which look shows: the pause button alone, or the dimming with the column.
    void esperaAspecto(bool pausado) {
        EXPECT_EQ(pausa->columnaVisible(), pausado);
        EXPECT_EQ(pausa->bg()->visible(), pausado);
        EXPECT_EQ(pausa->bpausa()->visible(), !pausado);
        for (auto* b : {&pausa->bplay(), &pausa->bmusica(), &pausa->bfx(), &pausa->breiniciar(), &pausa->bmenu()})
            EXPECT_EQ((*b)->visible(), pausado);
    }

    std::shared_ptr<JuegoFalso> juego;
    std::shared_ptr<Pausa> pausa;
    std::vector<bool> menus; // the flag at each return to the menu
};

TEST_F(PausaTest, ElBotonPausaYElDeSeguirCambianLaBanderaYElAspecto) {
    monta();
    EXPECT_FALSE(Pausa::banpausa);
    esperaAspecto(false);

    tap(*pausa->bpausa());
    EXPECT_TRUE(Pausa::banpausa);
    esperaAspecto(true);
    EXPECT_EQ(juego->llamadas, (std::vector<std::string>{"pausa"}));
    // The controller's handlers read its own copy while it has one: both must agree.
    if (auto b = banderaDe<VoltEscenario>()) {
        EXPECT_TRUE(*b);
    }

    tap(*pausa->bplay());
    EXPECT_FALSE(Pausa::banpausa);
    esperaAspecto(false);
    EXPECT_EQ(juego->llamadas, (std::vector<std::string>{"pausa", "sigue"}));
    if (auto b = banderaDe<VoltEscenario>()) {
        EXPECT_FALSE(*b);
    }
    EXPECT_EQ(sonidos, (std::vector<std::string>{"boton", "boton"}));
}

TEST_F(PausaTest, LaTeclaAtrasPausaYReanudaConOSinJuego) {
    monta();
    pausa->onBackButton();
    EXPECT_TRUE(Pausa::banpausa);
    esperaAspecto(true);
    pausa->onBackButton();
    EXPECT_FALSE(Pausa::banpausa);
    esperaAspecto(false);
    EXPECT_EQ(juego->llamadas, (std::vector<std::string>{"pausa", "sigue"}));

    // Deactivation pauses through onPausa with no touch; with no game there is nobody to tell.
    juego.reset();
    pausa->onPausa(nullptr);
    EXPECT_TRUE(Pausa::banpausa);
    esperaAspecto(true);
}

// Running, a touch away from the pause button reaches the game; paused, the dimming takes it.
TEST_F(PausaTest, EnPausaLosToquesNoLleganAlJuego) {
    monta();
    int toques = 0;
    juego->addEventListener(engine::Event::TOUCH, [&](engine::Event&) { ++toques; });
    // The game is a bare container: give it an area to be hit.
    juego->addChild(engine::Quad::create(float(VoltMain::screenWidth), float(VoltMain::screenHeight)));

    tap(640, 360);
    EXPECT_EQ(toques, 2);
    tap(*pausa->bpausa());
    EXPECT_EQ(toques, 2);

    for (auto [x, y] : {std::pair{640.f, 360.f}, {150.f, 700.f}, {1270.f, 10.f}}) tap(x, y);
    EXPECT_EQ(toques, 2);
    EXPECT_TRUE(Pausa::banpausa);
}

TEST_F(PausaTest, LosInterruptoresMuestranElEstadoDelSonido) {
    musicaMuda = true;
    monta();
    EXPECT_TRUE(pausa->bmusica()->estado());
    EXPECT_FALSE(pausa->bfx()->estado());

    tap(*pausa->bpausa());
    tap(*pausa->bmusica());
    EXPECT_FALSE(musicaMuda);
    EXPECT_FALSE(pausa->bmusica()->estado());
    tap(*pausa->bfx());
    EXPECT_TRUE(fxMudo);
    EXPECT_TRUE(pausa->bfx()->estado());
    // The switches change the sound only: the pause goes on.
    EXPECT_TRUE(Pausa::banpausa);
    EXPECT_EQ(juego->llamadas, (std::vector<std::string>{"pausa"}));

    // The root controller sets the looks directly after a swap it handled.
    pausa->setEstadoMusica(true);
    pausa->setEstadoFX(false);
    EXPECT_TRUE(pausa->bmusica()->estado());
    EXPECT_FALSE(pausa->bfx()->estado());

    // Switched elsewhere (the options screen) while the column was hidden: right on the next pause.
    tap(*pausa->bplay());
    musicaMuda = false;
    fxMudo = true;
    tap(*pausa->bpausa());
    EXPECT_FALSE(pausa->bmusica()->estado());
    EXPECT_TRUE(pausa->bfx()->estado());
}

TEST_F(PausaTest, ReiniciarEmpiezaUnJuegoYQuitaLaPausa) {
    monta();
    tap(*pausa->bpausa());
    tap(*pausa->breiniciar());
    // The new game is prepared during the pause, then the pause ends on its first aim.
    EXPECT_EQ(juego->llamadas, (std::vector<std::string>{"pausa", "jugar en pausa", "sigue"}));
    EXPECT_FALSE(Pausa::banpausa);
    esperaAspecto(false);
    EXPECT_TRUE(menus.empty());
}

TEST_F(PausaTest, MenuQuitaLaPausaAntesDeDejarElJuego) {
    monta();
    tap(*pausa->bpausa());
    tap(*pausa->bmenu());
    EXPECT_EQ(juego->llamadas, (std::vector<std::string>{"pausa", "sigue"}));
    EXPECT_EQ(menus, (std::vector<bool>{false}));
    EXPECT_FALSE(Pausa::banpausa);
    esperaAspecto(false);
}

TEST_F(PausaTest, LaColumnaOcupaUnQuintoDeLaAlturaPorBoton) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1066, 600}}) {
        para();
        arranca(w, h);
        monta(false);
        const float banda = float(h) / 5;
        int k = 0;
        for (auto* b : {&pausa->bplay(), &pausa->bmusica(), &pausa->bfx(), &pausa->breiniciar(), &pausa->bmenu()}) {
            auto r = (*b)->getBounds(nullptr);
            EXPECT_FLOAT_EQ(r.x, Pausa::kXColumna);
            EXPECT_NEAR(r.y + r.height / 2, (k + 0.5f) * banda, 1) << "button " << k << " at " << w << "x" << h;
            ++k;
        }
        auto fondo = pausa->bg()->getBounds(nullptr);
        EXPECT_FLOAT_EQ(fondo.width, float(w));
        EXPECT_FLOAT_EQ(fondo.height, float(h));
    }
}

// The overlay over the classic scenery, running and paused, for looking at: set VOLT_UI_SHOTS to
// a folder to write <folder>/pausa-<look>-1280x720.png.
TEST_F(PausaTest, Capturas) {
    const char* carpeta = std::getenv("VOLT_UI_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_UI_SHOTS to write the screenshots";
    const std::string media = VOLT_MEDIA_BUILD_DIR;
    auto& a = Arte::assets();
    a.enqueue(media + "/clasico/clasico.png");
    a.enqueue(media + "/clasico/clasico.xml");
    a.loadQueueNow();
    engine::MainThreadQueue::instance().drain();

    EscenarioContexto ctx;
    ctx.ancho = 1280;
    ctx.alto = 720;
    ctx.juggler = VoltEscenario::jugglerPtr();
    ctx.rutaEspacio = media + "/clasico/espacio.png";
    EscenarioContexto::usarAssets(ctx, a);
    EscenarioBase::indexDia = 0;
    auto escena = EscenarioClasico::create(ctx);
    app->stage().addChild(escena);
    app->step();
    escena->reset();
    escena->mueveX(300);
    monta(false);
    fxMudo = true; // one switch off, to show its look

    std::string err;
    EXPECT_TRUE(app->screenshot(std::string(carpeta) + "/pausa-juego-1280x720.png", &err)) << err;
    pausa->onPausa(nullptr);
    EXPECT_TRUE(app->screenshot(std::string(carpeta) + "/pausa-pausa-1280x720.png", &err)) << err;
    escena->removeFromParent();
    VoltEscenario::juggler().purge();
}

} // namespace
} // namespace volt::test
