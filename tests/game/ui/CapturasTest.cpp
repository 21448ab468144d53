/*
 * Draws the menu, options, credits, exit question and two message windows to image files, at a
 * wide and at a squarer shape. For each shape the application is started again and the texts are
 * loaded; then each screen is stacked over a menu, given time to settle and photographed. The
 * checks cover only the loading of the texts and the writing of the files; the look of the screens
 * is left to the eye.
 */
#include "UiFixture.h"

#include "data/DataLoader.h"
#include "engine/platform/Storage.h"
#include "voltTilin/pantallas/Creditos.h"
#include "voltTilin/pantallas/ErrorPantalla.h"
#include "voltTilin/pantallas/Menu.h"
#include "voltTilin/pantallas/Opciones.h"
#include "voltTilin/pantallas/Salir.h"

#include <cstdlib>
#include <filesystem>

namespace volt::test {
namespace {

// Pictures of every menu-side screen at two screen shapes, for looking at: set VOLT_UI_SHOTS to a
// folder (e.g. /tmp) to write <folder>/ui-<screen>-<w>x<h>.png.
TEST_F(UiFixture, Capturas) {
    const char* carpeta = std::getenv("VOLT_UI_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_UI_SHOTS to write the screenshots";
    namespace fs = std::filesystem;
    // Made absolute first, so that parent_path() below has a folder to give even when the
    // configured path is a single relative name.
    const fs::path media = fs::absolute(VOLT_MEDIA_BUILD_DIR);
    for (auto [ancho, alto] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        const int w = ancho, h = alto; // lambdas below capture these (no structured bindings in clang 14)
        para();
        arranca(w, h);
        DataLoader::Contexto ctx;
        ctx.storage = std::make_shared<const engine::Storage>(media.parent_path(), fs::temp_directory_path());
        ctx.carpeta = media.filename().string();
        ASSERT_TRUE(Lenguaje::initLenguaje(ctx));
        musicaMuda = true;

        auto foto = [&](const std::string& nombre, std::vector<engine::DisplayObjectPtr> capas) {
            app->stage().removeChildren();
            for (auto& c : capas) app->stage().addChild(c);
            // A message's picture arrives through this queue; without the drain the shot would
            // show its empty placeholder.
            engine::MainThreadQueue::instance().drain();
            // One second outlasts the swing-in of the messages, so the shot shows them at rest.
            app->juggler().advanceTime(1);
            const std::string ruta =
                std::string(carpeta) + "/ui-" + nombre + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            std::string err;
            EXPECT_TRUE(app->screenshot(ruta, &err)) << err;
        };
        auto menu = [] { return Menu::create("https://video.example.org", "https://social.example.org"); };
        foto("menu", {menu()});
        foto("opciones", {menu(), Opciones::create()});
        foto("creditos", {menu(), Creditos::create("A game by the Volt studio")});
        foto("salir", {menu(), Salir::create()});
        foto("error", {menu(), ErrorPantalla::create(Lenguaje::L("salir"), "error")});
        foto("monedas", {menu(), ErrorPantalla::create("No tienes monedas suficientes para comprar esto.", "t_monedas")});
    }
}

} // namespace
} // namespace volt::test
