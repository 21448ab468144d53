/*
 * Builds the surroundings that a results board needs and counts what the board asks of them. The
 * board gets its container, clock, save store and callbacks through entorno(), and the callbacks
 * add to the counters or the list of records that tests read. Time stands still until a test calls
 * avanza(), which moves the tweens and the frame events together. SetUp also replaces some global
 * state, such as the network provider and the text table.
 */
#pragma once

// A headless application with the baked art and fonts (UiFixture), a save store on a fresh
// temporary folder, a round controller stand-in and its own tween clock, for the results board.

#include "../ui/UiFixture.h"

#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/animation/Juggler.h"
#include "engine/events/EnterFrameEvent.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"
#include "voltEscenario/arte/TablaResultado.h"

#include <cstdlib>
#include <filesystem>

namespace volt::test {

class ResultadosFixture : public UiFixture {
protected:
    void SetUp() override {
        // The base comes first because the stage used further down belongs to its application.
        UiFixture::SetUp();
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "volt-results-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern, so the string must be writable
        // and is the folder's path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        fs::create_directories(tmp_ / "install" / "media");
        fs::create_directories(tmp_ / "data");
        engine::NetworkInfo::setProvider([] {
            return std::optional<std::vector<engine::NetworkInterface>>(
                std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        });
        DataManager::Entorno e;
        e.storage = std::make_shared<engine::Storage>(tmp_ / "install", tmp_ / "data");
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        // The scenery is read at the moment of the call, so a test can change escenario after
        // SetUp and the store sees the new value.
        e.escenarioActual = [this] { return escenario; };
        e.onDesbloquea = [this] { ++desbloqueos; };
        io = std::make_unique<DataManager>(std::move(e));

        Lenguaje::cargaTabla({engine::AmfValue::object({{"nivel5", "N5"},
                                                         {"nivel6", "N6"},
                                                         {"nivel11", "N11"},
                                                         {"nivelt6", "T6"},
                                                         {"btotal", "Total"},
                                                         {"snuevoscore", "Nuevo"},
                                                         {"lconseguido", "Logrado"}})});
        juego = engine::Sprite::create();
        app->stage().addChild(juego);
        reloj = std::make_shared<engine::Juggler>();
        // entorno() copies juego, reloj and the pointer to io, so all three must exist before this
        // line.
        tabla = TablaResultado::create(TablaResultado::kColor, entorno());
    }

    // The board goes before the store because it was given a plain pointer to it. The folder is
    // deleted once the store is gone, and the base is taken down last.
    void TearDown() override {
        tabla.reset();
        io.reset();
        engine::NetworkInfo::setProvider({});
        engine::Locale::setOverride(std::nullopt);
        DataLoader::reiniciaIdioma();
        std::filesystem::remove_all(tmp_);
        UiFixture::TearDown();
    }

    // Returns a fresh set on each call, so a test can add to it, such as a shop callback, and hand
    // it to the board with setEntorno().
    TablaResultado::Entorno entorno() {
        TablaResultado::Entorno e;
        e.contenedor = juego;
        e.juggler = reloj;
        e.io = io.get();
        e.escenario = [this] { return escenario; };
        e.showAd = [this] { ++anuncios; };
        e.jugar = [this] { ++juegos; };
        e.menu = [this] { ++menus; };
        e.onRegistrado = [this](const TablaResultado::Registro& r) { registros.push_back(r); };
        return e;
    }

    // The shipped text table (for the pictures).
    void textosReales() {
        namespace fs = std::filesystem;
        const fs::path media = fs::absolute(VOLT_MEDIA_BUILD_DIR);
        engine::Locale::setOverride(std::vector<std::string>{"es-MX"});
        DataLoader::reiniciaIdioma();
        auto& ctx = ctxReal;
        // The media path is split in two: its parent is the storage root and its last part is the
        // folder name inside it.
        ctx.storage = std::make_shared<const engine::Storage>(media.parent_path(), fs::temp_directory_path());
        ctx.carpeta = media.filename().string();
        ASSERT_TRUE(Lenguaje::initLenguaje(ctx));
    }

    // Runs the round's clock and the display's frame events for `segundos`, at 24 frames a second.
    void avanza(double segundos) {
        const double paso = 1.0 / 24;
        // The small margin keeps rounding in t from adding a frame: one second gives 24 frames,
        // not 25. A part of a frame counts as a whole one, so 0.3 seconds (7.2 frames) runs 8.
        for (double t = 0; t < segundos - 1e-9; t += paso) {
            // The tweens move first, so listeners of the frame event see the positions of the same
            // frame.
            reloj->advanceTime(paso);
            engine::EnterFrameEvent e(paso);
            juego->broadcastEvent(e);
        }
    }

    DataLoader::Contexto ctxReal;
    std::filesystem::path tmp_;
    std::string escenario = "clasico";
    std::unique_ptr<DataManager> io;
    std::shared_ptr<engine::Sprite> juego;
    std::shared_ptr<engine::Juggler> reloj;
    std::shared_ptr<TablaResultado> tabla;
    std::vector<TablaResultado::Registro> registros;
    int anuncios = 0, juegos = 0, menus = 0, desbloqueos = 0;
};

} // namespace volt::test
