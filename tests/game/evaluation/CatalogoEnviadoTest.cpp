// Against the shipped catalogues: a player who meets every condition game after game ends up with
// exactly the catalogue's ids unlocked, each paid once. This catches an id spelt differently in the
// rules and in the data.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EvaluacionFixture.h"
#include "data/DataLoader.h"
#include "engine/platform/Locale.h"
#include "voltClasico/interfaz/ControlFin.h"
#include "voltTerror/interfaz/ControlFinTerror.h"

namespace volt::testing {
namespace {

const fs::path kMedia = VOLT_MEDIA_BUILD_DIR;

class CatalogoEnviadoTest : public EvaluacionFixture {
protected:
    void SetUp() override {
        // Skipping before the base SetUp leaves the store unopened and the temporary path empty.
        // gtest still calls TearDown after a skip, so the clean-up there has to work in that
        // state.
        if (!fs::exists(kMedia / "logros.dat")) GTEST_SKIP() << "media not baked in " << kMedia;
        EvaluacionFixture::SetUp();
        engine::Locale::setOverride(std::vector<std::string>{"es-MX"});
        DataLoader::reiniciaIdioma();
        // The catalogues are read from the baked media, while io_ keeps the temporary folders made
        // by the base class.
        ctx_.storage = std::make_shared<engine::Storage>(kMedia, kMedia);
        ctx_.carpeta = "";
    }
    void TearDown() override {
        engine::Locale::setOverride(std::nullopt);
        DataLoader::reiniciaIdioma();
        EvaluacionFixture::TearDown();
    }

    // Plays games until one earns nothing; checks the unlocked set and the coins against the catalogue.
    template <class Control, class Partida>
    void juegaHastaAgotar(const char* nombre, const Partida& p) {
        const auto cat = DataLoader::loadLogros(nombre, ctx_);
        ASSERT_FALSE(cat.empty());
        Control fin(*io_, cat);
        const double antes = io_->monedas;
        int juegos = 0;
        // A game that earns nothing ends the loop uncounted, because && stops before ++juegos:
        // sixteen earning games and one empty one leave juegos at 16. The limit of 100 stops rules
        // that would go on earning.
        do {
            fin.terminaJuego(p);
            while (fin.esperaToque()) fin.avanza();
        } while (!fin.nuevos().empty() && ++juegos < 100);

        std::set<std::string> enCatalogo;
        double premios = 0;
        for (const auto& l : cat) {
            enCatalogo.insert(l.id);
            premios += l.monedas;
        }
        const auto& logros = io_->getLogrosDesbloqueados();
        EXPECT_EQ(std::set<std::string>(logros.begin(), logros.end()), enCatalogo);
        EXPECT_EQ(logros.size(), enCatalogo.size()) << "an id unlocked twice";
        EXPECT_EQ(io_->monedas - antes, premios);
        // The score gives one level per game, even at 3000 m, so it sets the count; the other
        // families must be finished within those games.
        EXPECT_EQ(juegos, 16) << "the score family takes sixteen games";
    }

    DataLoader::Contexto ctx_;
};

TEST_F(CatalogoEnviadoTest, EveryClassicIdIsReachableAndInTheCatalogue) {
    ControlFin::Partida p;
    p.s1 = p.s2 = p.s3 = 1000;
    // Stored counters begin at zero, so the first game crosses their levels together; after it the
    // stored values equal these and earn nothing more.
    p.contadores = Contadores::clasico({{"ichiles", 1000}, {"icactus", 1000}, {"inubes", 1000}, {"ielotes", 1000},
                                        {"iovni", 50}, {"itrebol", 50}, {"itopgus", 50}, {"ilucha", 50}, {"ivolt", 50}});
    p.blespecial = true;
    // nespecial is not listed because the evaluation adds it itself from blespecial and the
    // distance.
    p.logrosNuevos = {"especial5", "espacio", "vuelopiso"};
    juegaHastaAgotar<ControlFin>("logros", p);
    EXPECT_EQ(io_->getLogrosDesbloqueados().size(), 60u);
}

TEST_F(CatalogoEnviadoTest, EveryTerrorIdIsReachableAndInTheCatalogue) {
    ControlFinTerror::Partida p;
    p.s1 = p.s2 = p.s3 = 1000;
    p.contadores = Contadores::terror({{"ifantasmas", 1000}, {"iarana", 1000}, {"ibaba", 1000}, {"irana", 1000},
                                       {"iexorcista", 50}, {"ibrujos", 50}, {"ivampiros", 50}, {"ijinete", 50},
                                       {"ivoltt", 50}});
    p.blespecial = true;
    p.idesbaba = 10;
    // All three contacts are high because the lowest one decides the level.
    p.disrebotear = {300, 300, 300};
    p.denergia = 300;
    juegaHastaAgotar<ControlFinTerror>("logros_terror", p);
    EXPECT_EQ(io_->getLogrosDesbloqueados().size(), 78u);
}

}  // namespace
}  // namespace volt::testing
