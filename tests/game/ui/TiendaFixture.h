#pragma once

// The UI fixture with a real save store in a temporary data folder, the shipped catalogues and
// texts of the baked media, and the controller's calls recorded: the stage, the messages, the
// buy-stage window and the celebration asked for.

#include "UiFixture.h"

#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"

#include <filesystem>
#include <unistd.h>

namespace volt::test {

class TiendaFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "volt-tienda-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        engine::NetworkInfo::setProvider([] {
            return std::optional<std::vector<engine::NetworkInterface>>(
                std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        });
        engine::Locale::setOverride(std::vector<std::string>{"en-GB"});
        DataLoader::reiniciaIdioma();
        const fs::path media = fs::absolute(VOLT_MEDIA_BUILD_DIR);
        storage_ = std::make_shared<const engine::Storage>(media.parent_path(), tmp_);
        ctx_.storage = storage_;
        ctx_.carpeta = media.filename().string();
        ctx_.escenarioActual = [this] { return escenario; };
        DataLoader::configura(ctx_);
        ASSERT_TRUE(Lenguaje::initLenguaje(ctx_));
        abreSave();
        ganchosTienda();
    }
    void TearDown() override {
        DataLoader::configura({});
        engine::NetworkInfo::setProvider({});
        engine::Locale::setOverride(std::nullopt);
        UiFixture::TearDown();
        io.reset();
        std::filesystem::remove_all(tmp_);
    }

    // (Re)opens the save store on the data folder, as a new start of the game would.
    void abreSave() {
        DataManager::Entorno e;
        e.storage = storage_;
        e.carpetaMedia = ctx_.carpeta;
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        e.escenarioActual = [this] { return escenario; };
        e.onDesbloquea = [this] { ++desbloqueos; };
        io = std::make_shared<DataManager>(std::move(e));
        ctx_.io = io;
        DataLoader::configura(ctx_);
    }

    void ganchosTienda() {
        ServiciosUI::Ganchos g;
        g.playInterfaz = [this](const std::string& id) { sonidos.push_back(id); };
        g.cambiaPantalla = [this](const std::string& n) { pantallas.push_back(n); };
        g.regresaPantalla = [this] { ++regresos; };
        g.io = [this] { return io.get(); };
        g.escenarioActual = [this] { return escenario; };
        g.setEscenarioActual = [this](const std::string& e) { escenario = e; };
        g.onCrearJuego = [this] { ++juegos; };
        g.onCompraEscenario = [this](const std::string& e) { compras.push_back(e); };
        g.onDesbloquea = [this] { ++desbloqueos; };
        g.onError = [this](const std::string& m, const std::string& img) { errores.push_back(m + "|" + img); };
        ServiciosUI::setGanchos(g);
    }

    // A tap (began then ended) on an object, straight to it.
    static void pulsa(const engine::DisplayObjectPtr& o) {
        auto b = o->getBounds(nullptr);
        const float x = b.x + b.width / 2, y = b.y + b.height / 2;
        toca(o, engine::TouchPhase::Began, x, y);
        toca(o, engine::TouchPhase::Ended, x, y);
    }

    std::filesystem::path tmp_;
    std::shared_ptr<const engine::Storage> storage_;
    DataLoader::Contexto ctx_;
    std::shared_ptr<DataManager> io;
    std::string escenario = "clasico";
    std::vector<std::string> compras, errores;
    int juegos = 0, desbloqueos = 0;
};

} // namespace volt::test
