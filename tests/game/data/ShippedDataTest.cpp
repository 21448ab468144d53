// Checks of the data that ships in media/: every catalogue of both stages and languages loads, holds
// the ids the game relies on, and agrees with the other language; the text tables hold every key.

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataLoader.h"
#include "util/Lenguaje.h"
#include "util/Settings.h"

namespace volt::testing {
namespace {

const fs::path kMedia = VOLT_MEDIA_BUILD_DIR;
// The sources are found from the fixtures path, two levels up, because the sound list is not part
// of the baked media.
const fs::path kFuentes = fs::path(VOLT_TEST_FIXTURES).parent_path().parent_path();

class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a build without baked media
        // reports skipped tests and not a row of failures.
        if (!fs::exists(kMedia / "lenguaje.dat")) GTEST_SKIP() << "media not baked in " << kMedia;
        ctx_.storage = std::make_shared<engine::Storage>(kMedia, kMedia);
        // The baked files lie directly in kMedia, so there is no subfolder to put before their
        // names.
        ctx_.carpeta = "";
    }
    void TearDown() override {
        engine::Locale::setOverride(std::nullopt);
        DataLoader::reiniciaIdioma();
    }
    // Builds a context for one stage and one language. The language is not part of the context: it
    // is a process-wide override, and the remembered choice has to be dropped for it to take
    // effect. A context must therefore be used before the next call to en, as the tests do by
    // passing it straight to a loader.
    DataLoader::Contexto en(const std::string& escenario, const std::string& idioma) {
        engine::Locale::setOverride(std::vector<std::string>{idioma});
        DataLoader::reiniciaIdioma();
        auto c = ctx_;
        c.escenarioActual = [escenario] { return escenario; };
        return c;
    }
    DataLoader::Contexto ctx_;
};

// Takes the first word of each line, skipping blank lines and those that start with a hash. A line
// without a space is taken whole, since substr accepts npos as length. A missing file gives an
// empty set, which the caller checks for.
std::set<std::string> sonidos() {
    std::set<std::string> r;
    std::ifstream in(kFuentes / "media-src" / "sounds" / "list.txt");
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea.empty() || linea[0] == '#') continue;
        r.insert(linea.substr(0, linea.find(' ')));
    }
    return r;
}

std::vector<std::string> ids(const std::vector<ItemCatalogo>& v) {
    std::vector<std::string> r;
    for (const auto& i : v) r.push_back(i.id);
    return r;
}

// Loads each shop category for both stages in both languages and compares the languages item by
// item. Text may differ, but ids, order, prices and vehicle data may not, or the game would play
// differently by language.
TEST_F(ShippedDataTest, ShopCataloguesOfBothStagesAndLanguages) {
    const std::map<std::string, char> prefijos = {{"cascos", 's'}, {"caras", 'c'}, {"trajes", 't'},
                                                  {"naves", 'n'}, {"especiales", 'e'}, {"items", 'p'}};
    // Ids the game needs to find, by stage and category. Each combination needs an entry, because
    // at() throws on a missing one.
    const std::map<std::string, std::vector<std::string>> requeridos = {
        {"clasico/naves", {"n_roja", "n_chile", "n_elote", "n_nube", "n_cactus"}},
        {"terror/naves", {"n_ataud"}},
        {"clasico/items", {"p_vacio", "p_superchile", "p_superelote"}},
        {"terror/items", {"p_vacio", "p_superfantasma", "p_rananegra"}},
        {"clasico/especiales", {"e_ovni", "e_topgus", "e_trebol", "e_lucha", "e_puerco", "e_fuerza", "e_corre", "e_satelite", "e_umbra", "e_papel"}},
        {"terror/especiales", {"e_exorcista", "e_brujos", "e_vampiros", "e_jinete", "e_fantasmas", "e_rock", "e_zombi"}},
        {"clasico/cascos", {"s_vacia"}}, {"terror/cascos", {"s_vacia"}},
        {"clasico/caras", {"c_vacia"}}, {"terror/caras", {"c_vacia"}},
        {"clasico/trajes", {"t_vacia"}}, {"terror/trajes", {"t_vacia"}},
    };
    const std::set<std::string> gratis = {"s_vacia", "c_vacia", "t_vacia", "p_vacio", "n_roja", "n_ataud", "e_ovni", "e_topgus",
                                          "e_trebol", "e_lucha", "e_exorcista", "e_brujos", "e_vampiros", "e_jinete"};
    const auto lista = sonidos();
    ASSERT_FALSE(lista.empty());
    for (const auto& [cat, letra] : prefijos) {
        for (const std::string escenario : {"clasico", "terror"}) {
            SCOPED_TRACE(cat + " " + escenario);
            const auto es = DataLoader::loadItems(cat, en(escenario, "es"));
            const auto ing = DataLoader::loadItems(cat, en(escenario, "en"));
            ASSERT_FALSE(es.empty());
            // Equal ids in equal order are what makes ing[i] the translation of es[i] in the loop
            // below.
            EXPECT_EQ(ids(es), ids(ing));
            const auto& req = requeridos.at(escenario + "/" + cat);
            for (const auto& id : req) EXPECT_NE(std::find_if(es.begin(), es.end(), [&](auto& i) { return i.id == id; }), es.end()) << id;
            if (letra == 's' || letra == 'c' || letra == 't') {
                EXPECT_GE(es.size(), 5u) << "four items besides the empty one";
            }
            std::set<std::string> vistos;
            for (std::size_t i = 0; i < es.size(); ++i) {
                const auto& a = es[i];
                const auto& b = ing[i];
                SCOPED_TRACE(a.id);
                EXPECT_TRUE(vistos.insert(a.id).second) << "duplicate";
                // The first letter of an id tells its category, so an item filed in the wrong
                // catalogue is caught here.
                EXPECT_EQ(a.id[0], letra);
                EXPECT_EQ(a.mon, b.mon);
                // Works in both directions: an item in gratis must cost nothing, and one outside
                // it must have a price.
                EXPECT_EQ(a.mon == 0, gratis.count(a.id) == 1) << "only the defaults and empty choices are free";
                EXPECT_FALSE(a.nombre.empty() || a.texto.empty() || b.nombre.empty() || b.texto.empty());
                if (letra == 'n') {
                    // rfind with position 0 tests for a prefix. The sound must be in the list and
                    // also be of the right kind, so a tur_ sound in the reb field fails.
                    EXPECT_TRUE(lista.count(a.reb) && a.reb.rfind("reb_", 0) == 0) << a.reb;
                    EXPECT_TRUE(lista.count(a.tur) && a.tur.rfind("tur_", 0) == 0) << a.tur;
                    EXPECT_GT(a.x, 0);
                    EXPECT_GT(a.y, 0);
                    EXPECT_EQ(std::tie(a.x, a.y, a.p, a.reb, a.tur), std::tie(b.x, b.y, b.p, b.reb, b.tur));
                }
            }
        }
    }
    // The default vehicles carry the equipment defaults.
    const auto roja = DataLoader::loadItems("naves", en("clasico", "es"))[0];
    EXPECT_EQ(std::tie(roja.id, roja.x, roja.y, roja.p, roja.reb, roja.tur),
              std::make_tuple(std::string("n_roja"), 31.0, 47.0, false, std::string("reb_metal1"), std::string("tur_turbina")));
    const auto ataud = DataLoader::loadItems("naves", en("terror", "es"))[0];
    EXPECT_EQ(std::tie(ataud.id, ataud.x, ataud.y, ataud.p, ataud.reb, ataud.tur),
              std::make_tuple(std::string("n_ataud"), 22.0, 28.0, true, std::string("reb_wood"), std::string("tur_flap1")));
}

// Writes out the achievement ids of a stage in catalogue order, since the test compares by
// position. The sizes add up to 16 + 5 + 20 + 15 + 4 = 60 for classic and 16 + 5 + 6 + 20 + 15 + 6
// + 5 + 5 = 78 for terror.
std::vector<std::string> idsEsperados(bool terror) {
    std::vector<std::string> r;
    // Appends a numbered run starting at 1; familia("sc", 16, "s") gives sc1s to sc16s.
    auto familia = [&](const std::string& pre, int n, const std::string& suf = "") {
        for (int k = 1; k <= n; ++k) r.push_back(pre + std::to_string(k) + suf);
    };
    if (!terror) {
        familia("sc", 16, "s");
        familia("vuelos", 5);
        for (const char* c : {"ichiles", "icactus", "inubes", "ielotes"}) familia(c, 5);
        for (const char* c : {"iovni", "itrebol", "itopgus", "ilucha", "ivolt"}) familia(c, 3);
        for (const char* c : {"especial5", "espacio", "vuelopiso", "nespecial"}) r.push_back(c);
    } else {
        familia("st", 16, "s");
        familia("vuelost", 5);
        familia("baba", 6);
        for (const char* c : {"ifantasmas", "iarana", "ibaba", "irana"}) familia(c, 5);
        for (const char* c : {"iexorcista", "ibrujos", "ivampiros", "ijinete", "ivoltt"}) familia(c, 3);
        familia("nespecialt", 6);
        familia("vuelolt", 5);
        familia("energiat", 5);
    }
    return r;
}

TEST_F(ShippedDataTest, AchievementCataloguesHoldEveryIdInChains) {
    for (const bool terror : {false, true}) {
        const std::string name = terror ? "logros_terror" : "logros";
        SCOPED_TRACE(name);
        // The file is chosen by name alone, so the two loads deliberately use different stages and
        // still have to agree. The regional codes es-MX and en-GB must lead to the plain Spanish
        // and English data.
        const auto es = DataLoader::loadLogros(name, en("clasico", "es-MX"));
        const auto ing = DataLoader::loadLogros(name, en("terror", "en-GB"));
        const auto esperados = idsEsperados(terror);
        EXPECT_EQ(esperados.size(), terror ? 78u : 60u);
        ASSERT_EQ(es.size(), esperados.size());
        ASSERT_EQ(ing.size(), esperados.size());
        for (std::size_t i = 0; i < es.size(); ++i) {
            SCOPED_TRACE(es[i].id);
            EXPECT_EQ(es[i].id, esperados[i]);
            EXPECT_EQ(ing[i].id, es[i].id);
            EXPECT_EQ(ing[i].monedas, es[i].monedas);
            EXPECT_EQ(ing[i].consecutivo, es[i].consecutivo);
            EXPECT_GT(es[i].monedas, 0);
            EXPECT_FALSE(es[i].titulo.empty() || es[i].texto.empty() || ing[i].titulo.empty() || ing[i].texto.empty());
            // A later level follows the level before it; a chain starts at 1.
            if (es[i].consecutivo >= 2) {
                ASSERT_GT(i, 0u);
                // With the levels side by side, a gap or a swapped pair breaks the chain: level 3
                // is accepted only directly after level 2. Rewards may stay equal from one level
                // to the next but never drop.
                EXPECT_EQ(es[i - 1].consecutivo, es[i].consecutivo - 1);
                EXPECT_GE(es[i].monedas, es[i - 1].monedas);
            }
        }
        for (const auto& l : es) {
            // These four stand alone and carry 0; all other ids belong to a chain and count from
            // 1.
            if (l.id == "especial5" || l.id == "espacio" || l.id == "vuelopiso" || l.id == "nespecial") {
                EXPECT_EQ(l.consecutivo, 0);
            } else {
                EXPECT_GE(l.consecutivo, 1) << l.id;
            }
        }
    }
}

// The price list always describes the classic shop, even when it is loaded with terror as the
// current stage.
TEST_F(ShippedDataTest, ThePriceListMatchesTheClassicShop) {
    for (const char* idioma : {"es", "en"}) {
        const auto precios = DataLoader::loadPrecios(en("terror", idioma));
        std::map<std::string, double> mapa;
        for (const auto& p : precios) mapa[p.id] = p.mon;
        std::size_t total = 0;
        for (const char* cat : {"cascos", "caras", "trajes", "naves", "especiales", "items"}) {
            for (const auto& i : DataLoader::loadItems(cat, en("clasico", idioma))) {
                ++total;
                ASSERT_TRUE(mapa.count(i.id)) << i.id;
                EXPECT_EQ(mapa[i.id], i.mon) << i.id;
            }
        }
        // Compares with the number of list entries, not with the map, where repeated ids would
        // collapse into one. An entry too many, or one listed twice, therefore fails although
        // every lookup above succeeded.
        EXPECT_EQ(precios.size(), total);
    }
}

TEST_F(ShippedDataTest, TextTablesHoldEveryKey) {
    std::vector<std::string> claves = {
        "cargando", "frase1", "frase2", "frase3", "frase4", "frase5", "frase6", "inclinacion", "fuerza", "upsInclinacion",
        "upsFuerza", "tutorial1", "tutorial2", "tutorial3", "tutorial4", "btotal", "snuevoscore", "lconseguido", "bug",
        "bjugar", "blogros", "bscores", "bopciones", "bcreditos", "creditos", "autor", "gracias", "salir", "ptitulo", "ptitulo2",
        "eclasico", "eterror", "eproximos", "bpersonalizar", "bcomenzar", "desscore", "desproximos", "desmonedas",
        "tb_compra", "desfelicidades", "tb_titulo", "tb_eequipa", "tb_equipar", "tb_equipado", "ltitulo", "stitulo"};
    for (int k = 1; k <= 11; ++k) {
        claves.push_back("nivel" + std::to_string(k));
        claves.push_back("nivelt" + std::to_string(k));
    }
    for (const char* c : {"cascos", "caras", "trajes", "naves", "especiales", "items"}) claves.push_back(std::string("tb_") + c);
    claves.push_back("tb_especialesm");
    claves.push_back("tb_itemsm");
    // Guards the key list itself: 46 written out, 22 level names, 6 categories and 2 more. Whoever
    // adds a text key has to raise this number too.
    ASSERT_EQ(claves.size(), 76u);
    for (const char* idioma : {"es-MX", "en-US"}) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(Lenguaje::initLenguaje(en("clasico", idioma)));
        for (const auto& k : claves) EXPECT_FALSE(Lenguaje::L(k).empty()) << k;
        // The asterisks are the place where the repair message gets its number, so a translation
        // without them would lose it.
        EXPECT_NE(Lenguaje::L("bug").find("***"), std::string::npos);
    }
    // Tables filled with text in the wrong language would pass the loop above, so one known word
    // is compared in each language.
    ASSERT_TRUE(Lenguaje::initLenguaje(en("clasico", "es")));
    EXPECT_EQ(Lenguaje::L("bjugar"), "Jugar");
    ASSERT_TRUE(Lenguaje::initLenguaje(en("clasico", "en")));
    EXPECT_EQ(Lenguaje::L("bjugar"), "Play");
}

TEST_F(ShippedDataTest, TheShippedSettingsParseCleanly) {
    const auto s = Settings::load(*ctx_.storage, "settings.cfg");
    // Reading the first warning is fine although the list should be empty, because the message is
    // evaluated only when the check fails.
    EXPECT_TRUE(s.warnings.empty()) << s.warnings.front();
    EXPECT_TRUE(Settings::claveRespaldoValida(s.fallbackKey));
    EXPECT_EQ(s.fps, 24);
}

}  // namespace
}  // namespace volt::testing
