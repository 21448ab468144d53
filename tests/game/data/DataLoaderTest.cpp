/*
 * Writes small .dat catalogues into a temporary media folder and loads them back through
 * DataLoader, Ids and Lenguaje. The fixture's context carries the storage, a callback that names
 * the current stage and, once tienda() has run, a DataManager. Language and stage pick the file,
 * and the DataManager's purchases and equipment decide the marks added to its records. Bad names,
 * files or records must give empty or shorter results.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/Ids.h"
#include "util/Lenguaje.h"

namespace volt::testing {
namespace {

// mon is the price: a record with 0 counts as bought without a purchase.
AmfValue registro(const std::string& id, double mon) { return AmfValue::object({{"id", id}, {"mon", mon}, {"nombre", id}}); }

class DataLoaderTest : public CarpetasTemporales {
protected:
    void SetUp() override {
        CarpetasTemporales::SetUp();
        interfaces(std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        idioma("es-MX");
        // Each catalogue holds one record whose id is "n_" plus its own file name, so the id that
        // comes back tells which file was read.
        for (const char* f : {"naves", "naves_en", "naves_terror", "naves_terror_en"})
            escribeMedia(std::string(f) + ".dat", AmfValue::array({AmfValue::object({{"id", std::string("n_") + f}})}));
        escribeMedia("logros.dat", AmfValue::array({AmfValue::object({{"id", "sc1s"}, {"monedas", 10}, {"consecutivo", 1}})}));
        ctx_.storage = storage_;
        // Reads escenario_ at each call, so a test changes stage by assigning the member, without
        // rebuilding ctx_.
        ctx_.escenarioActual = [this] { return escenario_; };
    }
    // The loader keeps the first language it reads, so the reset has to follow the override;
    // without it a new tag would not change the chosen file.
    static void idioma(const std::string& tag) {
        engine::Locale::setOverride(std::vector<std::string>{tag});
        DataLoader::reiniciaIdioma();
    }
    // Putting the manager in ctx_.io is what turns on the indice, comprado and equipado marks;
    // before this call records come back as they were written.
    std::shared_ptr<DataManager> tienda() {
        DataManager::Entorno e;
        e.storage = storage_;
        e.escenarioActual = [this] { return escenario_; };
        auto io = std::make_shared<DataManager>(std::move(e));
        ctx_.io = io;
        return io;
    }
    std::string primerId(std::string_view name) {
        auto r = DataLoader::loadData(name, ctx_);
        return r.empty() ? std::string("<none>") : r[0]["id"].asString();
    }

    DataLoader::Contexto ctx_;
    std::string escenario_ = "clasico";
};

TEST_F(DataLoaderTest, TheFileFollowsTheFirstLanguageAndTheStage) {
    // The language part alone counts, in either letter case: es-MX and ES read the plain file,
    // while other languages and an empty tag fall back to the _en one.
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"es-MX", "n_naves"}, {"ES", "n_naves"}, {"es", "n_naves"},
        {"en-US", "n_naves_en"}, {"pt-BR", "n_naves_en"}, {"fr", "n_naves_en"}, {"", "n_naves_en"},
    };
    for (const auto& [tag, id] : casos) {
        SCOPED_TRACE(tag);
        idioma(tag);
        EXPECT_EQ(primerId("naves"), id);
    }
    idioma("es-ES");
    escenario_ = "terror";
    EXPECT_EQ(primerId("naves"), "n_naves_terror");
    EXPECT_EQ(primerId("logros"), "sc1s");  // not a per-stage catalogue
    // Fixed for the run once read: a later change of the platform's answer does not switch files.
    engine::Locale::setOverride(std::vector<std::string>{"en"});
    EXPECT_EQ(primerId("naves"), "n_naves_terror");
}

TEST_F(DataLoaderTest, MarksOwnedAndEquippedRecords) {
    // One record for each case: bought and worn, free, neither, and one matched by a slot other
    // than the hat.
    escribeMedia("cascos.dat", AmfValue::array({registro("s_corona", 900), registro("s_vacia", 0), registro("s_vaquero", 300),
                                                registro("reb_metal1", 5)}));
    escribeMedia("especiales.dat", AmfValue::array({registro("e_ovni", 0), registro("e_puerco", 500), registro("e_fuerza", 800)}));
    auto sinTienda = DataLoader::loadData("cascos", ctx_);
    for (const auto& r : sinTienda) EXPECT_FALSE(r.has("indice") || r.has("comprado") || r.has("equipado")) << r.debugString();

    auto io = tienda();
    io->comprar("s_corona", 0);
    io->comprar("e_puerco", 0);
    io->itemsEquipados().casco = "s_corona";
    const auto r = DataLoader::loadData("cascos", ctx_);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], AmfValue::object({{"id", "s_corona"}, {"mon", 900}, {"nombre", "s_corona"}, {"indice", 0},
                                      {"comprado", true}, {"equipado", true}}));
    EXPECT_EQ(r[1]["comprado"], AmfValue(true));   // free
    EXPECT_FALSE(r[1].has("equipado"));            // the hat slot holds s_corona
    EXPECT_FALSE(r[2].has("comprado") || r[2].has("equipado"));
    // indice is the zero-based position in the file, so the third record carries 2.
    EXPECT_EQ(r[2]["indice"], AmfValue(2));
    EXPECT_EQ(r[3]["equipado"], AmfValue(true));   // equals the bounce sound slot

    const auto e = DataLoader::loadItems("especiales", ctx_);
    ASSERT_EQ(e.size(), 3u);
    // e_ovni is free and already equipped although the test assigns only the hat, so this rests on
    // the equipment a new DataManager starts with. e_puerco shows that buying does not equip.
    EXPECT_TRUE(e[0].comprado && e[0].equipado);
    EXPECT_TRUE(e[1].comprado);
    EXPECT_FALSE(e[1].equipado);
    EXPECT_FALSE(e[2].comprado || e[2].equipado);

    // Terror: the terror equipment decides, and the classic hat is not equipped there.
    escenario_ = "terror";
    escribeMedia("cascos_terror.dat", AmfValue::array({registro("s_corona", 900), registro("s_vacia", 0)}));
    const auto t = DataLoader::loadItems("cascos", ctx_);
    EXPECT_FALSE(t[0].equipado);
    EXPECT_TRUE(t[1].equipado);
}

TEST_F(DataLoaderTest, EveryCallReturnsItsOwnRecords) {
    escribeMedia("logros.dat", AmfValue::array({registro("b", 1), registro("a", 2)}));
    auto uno = DataLoader::loadData("logros", ctx_);
    // Sorting and renaming touch the first result only. The file order is b, a, and the second
    // load must still show it, which would fail if calls shared one cached list.
    std::sort(uno.begin(), uno.end(), [](const AmfValue& x, const AmfValue& y) { return x["id"].asString() < y["id"].asString(); });
    uno[0].set("id", "cambiado");
    const auto dos = DataLoader::loadData("logros", ctx_);
    EXPECT_EQ(dos[0]["id"], AmfValue("b"));
    EXPECT_EQ(dos[1]["id"], AmfValue("a"));
}

TEST_F(DataLoaderTest, MissingOrBadFilesAndNamesGiveNothing) {
    // Four ways to get nothing: items has no file here, caras holds three bytes that are not a
    // catalogue, trajes decodes to an object instead of an array, and ../key is not an acceptable
    // name.
    ASSERT_TRUE(storage_->write(engine::StorageRoot::Install, "media/caras.dat", Bytes{1, 2, 3}).ok());
    escribeMedia("trajes.dat", AmfValue::object({{"id", "t_x"}}));
    EXPECT_TRUE(DataLoader::loadData("items", ctx_).empty());
    EXPECT_TRUE(DataLoader::loadData("caras", ctx_).empty());
    EXPECT_TRUE(DataLoader::loadData("trajes", ctx_).empty());
    EXPECT_TRUE(DataLoader::loadData("../key", ctx_).empty());
    // The stage name becomes part of the file name, so it is checked too, and a bad one gives no
    // path at all.
    escenario_ = "../x";
    EXPECT_FALSE(DataLoader::archivo("naves", ctx_));
    // Records with ids that could not be names are left out of the typed lists.
    escenario_ = "clasico";
    // Of the three entries one survives: the second has a slash in its id and the third is a
    // number, not an object.
    escribeMedia("naves.dat", AmfValue::array({registro("n_roja", 0), registro("n/../x", 0), AmfValue(3)}));
    const auto n = DataLoader::loadItems("naves", ctx_);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].id, "n_roja");
}

TEST(IdsTest, OnlyLowercaseLettersDigitsAndUnderscore) {
    for (const char* ok : {"e_ovni", "sc10s", "w_terror", "n_roja", "a"}) EXPECT_TRUE(Ids::esValido(ok)) << ok;
    // The literal is split before its last letter because a hex escape takes in every hex digit
    // after it, and a is one.
    for (const char* malo : {"", "E_ovni", "e-ovni", "e/ovni", "..", "e ovni", "p_ara\xc3\xb1" "a", "x\\y"})
        EXPECT_FALSE(Ids::esValido(malo)) << malo;
}

TEST_F(DataLoaderTest, TheTextTableReadsByKey) {
    escribeMedia("lenguaje.dat", AmfValue::array({AmfValue::object({{"bjugar", "Jugar"}, {"bug", "*** logros"}})}));
    ASSERT_TRUE(Lenguaje::initLenguaje(ctx_));
    EXPECT_EQ(Lenguaje::L("bjugar"), "Jugar");
    EXPECT_EQ(Lenguaje::L("no_existe"), "");
    // The first element must be an object. A failed load also empties the table, so bjugar no
    // longer gives the text read before; an unknown key gives the same empty string.
    escribeMedia("lenguaje.dat", AmfValue::array({AmfValue("no es un objeto")}));
    EXPECT_FALSE(Lenguaje::initLenguaje(ctx_));
    EXPECT_EQ(Lenguaje::L("bjugar"), "");
}

}  // namespace
}  // namespace volt::testing
