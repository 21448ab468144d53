#include "ResultadosFixture.h"

#include "util/Random.h"
#include "voltClasico/interfaz/SecuenciaLogros.h"
#include "voltTilin/displayUtil/Background.h"

#include <cstdlib>

namespace volt::test {
namespace {

// Pictures of the end of a game, for looking at: set VOLT_RESULTS_SHOTS to a folder (e.g. /tmp) to
// write <folder>/results-<scene>-<w>x<h>.png: an achievement popup, the board with a trophy just
// after the star burst starts, and the terror board with no trophy.
TEST_F(ResultadosFixture, Capturas) {
    const char* carpeta = std::getenv("VOLT_RESULTS_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_RESULTS_SHOTS to write the screenshots";
    for (auto [ancho, alto] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        const int w = ancho, h = alto; // lambdas below capture these (no structured bindings in clang 14)
        para();
        arranca(w, h);
        textosReales();
        Random::seed(3);
        app->stage().removeChildren();
        app->stage().addChild(Background::create());
        juego = engine::Sprite::create();
        app->stage().addChild(juego);
        escenario = "clasico";
        tabla = TablaResultado::create(TablaResultado::kColor, entorno());

        auto foto = [&](const std::string& escena) {
            engine::MainThreadQueue::instance().drain();
            const std::string ruta = std::string(carpeta) + "/results-" + escena + "-" + std::to_string(w) + "x" +
                                     std::to_string(h) + ".png";
            std::string err;
            EXPECT_TRUE(app->screenshot(ruta, &err)) << err;
        };

        const auto catalogo = DataLoader::loadLogros("logros", ctxReal);
        SecuenciaLogros s;
        s.setVista(tabla->vistaLogros());
        s.setOnTermina([&] { tabla->terminaJuego(312, 187, 254); });
        s.inicia({"sc5s"}, catalogo.empty() ? std::vector<Logro>{{"sc5s", "Titulo", "Texto", 150, 0}} : catalogo);
        avanza(1.6);
        foto("popup");

        s.avanza(); // the board: 753 m enters the default table at place 1
        avanza(2.0 + 0.25 + 0.5);
        foto("trofeo");

        tabla->onReiniciar();
        avanza(1.1);
        escenario = "terror";
        auto terror = TablaResultado::create(TablaResultado::kColorTerror, entorno());
        terror->terminaJuego(12, 40, 9);
        avanza(2.5);
        foto("terror");
    }
}

} // namespace
} // namespace volt::test
