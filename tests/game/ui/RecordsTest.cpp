/*
 * Runs the records and achievements screens against the shipped catalogues and a save store on an
 * empty temporary folder. A test sets the language if needed, writes scores, unlocked ids or
 * counters straight into the store, and only then creates a screen, which lays out its rows from
 * that state. Taps and drags go in through the application, and the results are read back as row
 * texts, positions and the shared ScrollUtil state. Language, loader context and network provider
 * are process-wide, so TearDown puts them back for the next test.
 */
#include "UiFixture.h"

#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/Logro.h"
#include "voltTilin/displayUtil/ScoreTabla.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/SelectorEscenario.h"
#include "voltTilin/pantallas/Logros.h"
#include "voltTilin/pantallas/Scores.h"

#include <cstdlib>
#include <filesystem>

namespace volt::test {
namespace {

namespace fs = std::filesystem;
using engine::TouchPhase;

// The shipped catalogues and texts in one language, and a save store on a fresh data folder.
class RecordsTest : public UiFixture {
protected:
    // The base fixture comes first, and idioma comes last because it builds the storage on datos_.
    void SetUp() override {
        UiFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "volt-records-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so afterwards the pattern holds the real
        // folder name and can be copied into datos_.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        datos_ = pattern;
        // A fixed single interface gives the same answer on whatever machine runs the tests.
        engine::NetworkInfo::setProvider([] {
            return std::optional<std::vector<engine::NetworkInterface>>(
                std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        });
        idioma("es");
    }
    // The scroll is detached and the store released before the shared settings they may rely on
    // are reset, and the folder is deleted once the store that works on it is gone.
    void TearDown() override {
        ScrollUtil::removeScroll();
        io.reset();
        engine::NetworkInfo::setProvider({});
        engine::Locale::setOverride(std::nullopt);
        DataLoader::reiniciaIdioma();
        DataLoader::configura({});
        fs::remove_all(datos_);
        UiFixture::TearDown();
    }

    // Switches language by rebuilding everything that depends on it: the override first, then the
    // loader's remembered language, the context, the texts, and a new store on the same data
    // folder. The old store is destroyed, so references taken from io before the call end with it.
    // Call this before filling the save and creating a screen.
    void idioma(const std::string& lang) {
        engine::Locale::setOverride(std::vector<std::string>{lang});
        DataLoader::reiniciaIdioma();
        const fs::path media = fs::absolute(VOLT_MEDIA_BUILD_DIR);
        // The media path is split in two: for /b/media the storage root is /b and the folder name
        // handed on is "media".
        auto storage = std::make_shared<const engine::Storage>(media.parent_path(), datos_);
        DataLoader::Contexto ctx;
        ctx.storage = storage;
        ctx.carpeta = media.filename().string();
        DataLoader::configura(ctx);
        ASSERT_TRUE(Lenguaje::initLenguaje(ctx));
        DataManager::Entorno e;
        e.storage = storage;
        e.carpetaMedia = ctx.carpeta;
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        io = std::make_unique<DataManager>(std::move(e));
    }

    // Appends the ids to the store's own list as given, with no check for duplicates. The tests
    // call it before creating the screen.
    void desbloquea(std::initializer_list<const char*> ids) {
        for (const char* id : ids) io->getLogrosDesbloqueados().push_back(id);
    }

    // The placed rows: "id:status" each, in order.
    static std::vector<std::string> vista(const Logros& l) {
        // An achieved row ends in the "achieved" text, a counter row in its number, and any other
        // open row in nothing, for example "ichiles2:70" or "sc2s:".
        std::vector<std::string> r;
        for (const auto& f : l.colocadas()) r.push_back(f->id + ":" + f->totales()->text());
        return r;
    }
    static std::vector<std::string> textos(const Scores& s) {
        std::vector<std::string> r;
        for (const auto& f : s.filas()) r.push_back(f->texto()->text());
        return r;
    }
    // Compares whole strings, so a search must carry the status too: "sc3s:" does not match an
    // achieved sc3s row.
    static bool contiene(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    // Sends the tap through the application rather than to the button, so the screen has to be on
    // the stage first. The bounds are read at the time of the call, which takes a moved list into
    // account.
    void tapBoton(const Boton& b) {
        auto r = b.getBounds(nullptr);
        // Both phases land on the centre, so nothing moves between them: a button at x 100 and 60
        // wide is touched at 130.
        app->injectTouch(TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
        app->injectTouch(TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
    }

    fs::path datos_;
    std::unique_ptr<DataManager> io;
};

TEST_F(RecordsTest, FreshSaveShowsTheDefaultClassicTableWithPlaceTrophies) {
    auto s = Scores::create(*io);
    EXPECT_EQ(s->name(), "scores");
    EXPECT_EQ(s->barra()->titulo(), "Récords - Clásico");
    EXPECT_EQ(textos(*s), (std::vector<std::string>{"1.   500 mts.", "2.   400 mts.", "3.   300 mts.", "4.   250 mts.",
                                                    "5.   200 mts.", "6.   150 mts.", "7.   100 mts.", "8.   50 mts.",
                                                    "9.   25 mts.", "10.   0 mts."}));
    // The trophies are sampled on alternating sides of the first three rows, which covers both the
    // left and the right image.
    const std::uint32_t oro = 0xFFCC00, plata = 0xCCCCCC, bronce = 0xCC6600;
    EXPECT_EQ(s->filas()[0]->trofeoIzquierdo()->color(), oro);
    EXPECT_EQ(s->filas()[1]->trofeoDerecho()->color(), plata);
    EXPECT_EQ(s->filas()[2]->trofeoIzquierdo()->color(), bronce);
    // Rows count from 0 and places from 1, so the row at index 9 is asked for as place 10.
    EXPECT_EQ(s->filas()[9]->trofeoIzquierdo()->color(), ScoreTabla::colorLugar(10));
    // Centred, 70 apart, starting 10 below the stage buttons, which stand 10 below the bar.
    EXPECT_FLOAT_EQ(s->selector()->y(), s->barra()->height() + 10);
    EXPECT_FLOAT_EQ(s->yInicial(), s->selector()->y() + s->selector()->height() + 10);
    for (int i = 0; i < 10; ++i) {
        // The row width of 630 on a 1280 stage gives a left edge of 325, and the last row stands
        // 630 below the first.
        EXPECT_FLOAT_EQ(s->filas()[i]->x(), (1280 - 630) / 2.0f);
        EXPECT_FLOAT_EQ(s->filas()[i]->y(), s->yInicial() + 70 * i);
    }
    // The buttons are centred as a pair.
    const auto& sel = *s->selector();
    // The middle of the pair is its left edge plus half the distance to the right edge of the
    // second button, compared with 640, half the stage width.
    EXPECT_NEAR(sel.clasico()->x() + (sel.terror()->x() + sel.terror()->width() - sel.clasico()->x()) / 2, 640, 0.5);
    EXPECT_FLOAT_EQ(sel.terror()->x() - (sel.clasico()->x() + sel.clasico()->width()), 20);
}

TEST_F(RecordsTest, FullTablesOfBothStagesAndTheSwitchKeepsTheScrollPosition) {
    auto& t = io->getScores();
    // Table 0 belongs to the classic stage and table 1 to terror. The value 2045.5 checks that a
    // fraction is printed, while whole numbers show no decimals.
    t[0] = {3120, 2045.5, 1800, 1500, 1499, 1200, 900, 801, 800, 777};
    t[1] = {999, 888, 777, 666, 555, 444, 333, 222, 111, 1};
    auto s = Scores::create(*io);
    app->stage().addChild(s);
    EXPECT_EQ(s->filas()[1]->texto()->text(), "2.   2045.5 mts.");
    EXPECT_EQ(s->filas()[9]->texto()->text(), "10.   777 mts.");
    const auto clasico = textos(*s);
    // Taken before the switch as the reference: both tables have ten rows, so the limit has to
    // come out the same afterwards.
    const float limite = ScrollUtil::limite();

    // Any offset other than the top would do; it shows that this screen's switch leaves the list
    // where it was, unlike the achievements screen, which returns to the top.
    s->holder()->setY(-40);
    tapBoton(*s->selector()->terror());
    EXPECT_EQ(s->escenario(), "terror");
    EXPECT_EQ(s->barra()->titulo(), "Récords - Terror");
    EXPECT_EQ(s->filas().size(), 10u);
    EXPECT_EQ(s->filas()[0]->texto()->text(), "1.   999 mts.");
    EXPECT_EQ(s->filas()[9]->texto()->text(), "10.   1 mts.");
    EXPECT_FLOAT_EQ(s->holder()->y(), -40);
    EXPECT_EQ(ScrollUtil::target(), s->holder());
    EXPECT_FLOAT_EQ(ScrollUtil::limite(), limite);
    tapBoton(*s->selector()->clasico());
    EXPECT_EQ(textos(*s), clasico);
    // One sound for each of the two taps; moving the list by hand makes none.
    EXPECT_EQ(sonidos, (std::vector<std::string>{"boton", "boton"}));
    // Only the ten rows of the stage shown stand in the list.
    int filas = 0;
    // The comparison adds 1 for a child that is a row and 0 for others such as the touch area.
    // Rows left behind by either switch would push the sum above ten.
    for (int i = 0; i < s->holder()->numChildren(); ++i)
        filas += dynamic_cast<ScoreTabla*>(s->holder()->getChildAt(i)) != nullptr;
    EXPECT_EQ(filas, 10);
}

TEST_F(RecordsTest, ChainPartWayShowsTheNextLevelWithItsCounterAndHidesTheRest) {
    desbloquea({"sc1s", "ichiles1", "ivolt1", "espacio"});
    // Counters are stored under the chain's name without the level number, so the one value 70
    // serves whichever level of ichiles is on show.
    io->logrosIndex.set("ichiles", 70);
    io->logrosIndex.set("icactus", 12);
    io->logrosIndex.set("ivolt", 14);
    auto l = Logros::create(*io);
    EXPECT_EQ(l->name(), "logros");
    EXPECT_EQ(l->barra()->titulo(), "Logros - Clásico");
    EXPECT_EQ(l->filas().size(), 60u);
    const auto v = vista(*l);
    const std::string ok = Lenguaje::L("lconseguido");
    // Level 1 achieved, level 2 shown (a counter one with its counter), level 3 on hidden.
    EXPECT_TRUE(contiene(v, "sc1s:" + ok));
    EXPECT_TRUE(contiene(v, "sc2s:"));
    EXPECT_FALSE(contiene(v, "sc3s:"));
    EXPECT_TRUE(contiene(v, "ichiles1:" + ok));
    EXPECT_TRUE(contiene(v, "ichiles2:70"));
    // The hidden levels are searched with the counter they would display, since a bare id would
    // not match in any case.
    for (const char* oculta : {"ichiles3:70", "ichiles4:70", "ichiles5:70"}) EXPECT_FALSE(contiene(v, oculta));
    EXPECT_TRUE(contiene(v, "icactus1:12"));
    EXPECT_FALSE(contiene(v, "icactus2:12"));
    EXPECT_TRUE(contiene(v, "ivolt2:14")); // "ivolt2" shows the counter ivolt
    EXPECT_TRUE(contiene(v, "espacio:" + ok));
    EXPECT_TRUE(contiene(v, "nespecial:"));
    // Eleven chains show their first level, sc and ichiles and ivolt one more; four standalone ones.
    EXPECT_EQ(v.size(), 11u + 3u + 4u);
    // The placed rows in file order, 90 apart, 50 from the left.
    const auto c = l->colocadas();
    // The index counts placed rows, so hidden records leave no gap: the third placed row stands
    // 180 below the first.
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_FLOAT_EQ(c[i]->x(), 50);
        EXPECT_FLOAT_EQ(c[i]->y(), l->yInicial() + 90 * float(i));
    }
    EXPECT_EQ(c[0]->id, "sc1s");
    EXPECT_EQ(c[1]->id, "sc2s");
    EXPECT_TRUE(c[0]->isDone());
    EXPECT_FALSE(c[1]->isDone());
}

// Visibility looks at the immediately preceding record alone, not at the whole chain.
TEST_F(RecordsTest, HiddenLevelFollowsTheRecordBeforeItEvenWhenThatOneIsHidden) {
    // sc1s and sc3s achieved, sc2s not: sc3s is hidden (the record before is not achieved), and sc4s
    // is shown because sc3s, hidden, is achieved.
    desbloquea({"sc1s", "sc3s"});
    auto l = Logros::create(*io);
    const auto v = vista(*l);
    const std::string ok = Lenguaje::L("lconseguido");
    EXPECT_TRUE(contiene(v, "sc2s:"));
    // Searched with the achieved text because sc3s is unlocked; this is the string its row would
    // have if it were placed.
    EXPECT_FALSE(contiene(v, "sc3s:" + ok));
    EXPECT_TRUE(contiene(v, "sc4s:"));
    // The record before it, sc4s, is shown but not achieved, so the chain stops there.
    EXPECT_FALSE(contiene(v, "sc5s:"));
}

TEST_F(RecordsTest, TerrorStageListsItsOwnAchievementsAndTheSwitchBackRebuildsClassic) {
    // One list holds the unlocked ids of both stages, and each catalogue picks out its own.
    desbloquea({"sc1s", "st1s", "baba1"});
    io->logrosIndex.set("ibaba", 33);
    io->logrosIndex.set("ichiles", 7);
    auto l = Logros::create(*io);
    app->stage().addChild(l);
    const auto clasico = vista(*l);
    EXPECT_EQ(l->holder()->numChildren(), 2 + int(clasico.size())); // touch area, buttons, rows

    tapBoton(*l->selector()->terror());
    EXPECT_EQ(l->escenario(), "terror");
    EXPECT_EQ(l->barra()->titulo(), "Logros - Terror");
    EXPECT_EQ(l->filas().size(), 78u);
    const auto v = vista(*l);
    const std::string ok = Lenguaje::L("lconseguido");
    EXPECT_TRUE(contiene(v, "st1s:" + ok));
    EXPECT_TRUE(contiene(v, "st2s:"));
    EXPECT_TRUE(contiene(v, "baba1:" + ok));
    EXPECT_TRUE(contiene(v, "baba2:")); // "baba" is no counter: no progress
    EXPECT_TRUE(contiene(v, "ibaba1:33"));
    // The classic counter is set to 7, so a classic row left in the terror list would show up as
    // this string.
    EXPECT_FALSE(contiene(v, "ichiles1:7"));
    // The same sum as before the switch, now with the terror rows, which shows that the classic
    // ones have left the holder.
    EXPECT_EQ(l->holder()->numChildren(), 2 + int(v.size()));
    // The list is back at its top, scrolling again with the new list's limit.
    EXPECT_FLOAT_EQ(l->holder()->y(), 0);
    EXPECT_EQ(ScrollUtil::target(), l->holder());
    // A list 2000 high may move up to -1280 on the 720 stage, while one of 500 gives 0 and does
    // not scroll.
    EXPECT_FLOAT_EQ(ScrollUtil::limite(), std::min(0.0f, 720 - l->holder()->height()));

    tapBoton(*l->selector()->clasico());
    EXPECT_EQ(vista(*l), clasico);
}

TEST_F(RecordsTest, FreshSaveShowsTheFirstLevelsOnlyAndTheListBouncesBackToItsLimit) {
    auto l = Logros::create(*io);
    app->stage().addChild(l);
    const auto v = vista(*l);
    EXPECT_EQ(v.size(), 15u); // eleven first levels, four standalone
    EXPECT_TRUE(contiene(v, "ichiles1:0"));
    EXPECT_TRUE(contiene(v, "sc1s:"));
    // The touch area reaches the last row.
    const auto ultima = l->colocadas().back();
    EXPECT_FLOAT_EQ(l->holder()->height(), ultima->y() + ultima->height());
    const float limite = ScrollUtil::limite();
    // The rest needs a list taller than the stage; with a limit of 0 there would be no hidden end
    // to drag past.
    ASSERT_LT(limite, 0);

    // Drag the list up past its end from beside the rows, release: it bounces back to the limit.
    l->holder()->setY(limite + 100);
    const float x = 1280 - 60;
    app->injectTouch(TouchPhase::Began, x, 600);
    // Fifty moves of 10 carry the finger from 600 to 100, five times the distance that is left to
    // the limit.
    for (float y = 590; y >= 100; y -= 10) app->injectTouch(TouchPhase::Moved, x, y);
    app->injectTouch(TouchPhase::Ended, x, 100);
    EXPECT_LT(l->holder()->y(), limite);
    // Time moves only through the juggler here, so 1.1 seconds are played at once to let the
    // bounce finish.
    app->juggler().advanceTime(1.1);
    EXPECT_NEAR(l->holder()->y(), limite, 1e-3);

    // reset puts it back at the top; the bar's back button and the back key close the screen.
    l->reset();
    EXPECT_FLOAT_EQ(l->holder()->y(), 0);
    tapBoton(*l->barra()->botonRegresar());
    l->onBackButton();
    // The tap on the bar's button and the direct call for the back key count one return each.
    EXPECT_EQ(regresos, 2);
}

TEST_F(RecordsTest, EnglishTextsAndCatalogues) {
    // SetUp has already loaded Spanish, so this replaces both the texts and the store, and the
    // unlock has to come after it.
    idioma("en");
    desbloquea({"vuelos1"});
    auto l = Logros::create(*io);
    EXPECT_EQ(l->barra()->titulo(), "Achievements - Classic");
    const auto c = l->colocadas();
    auto vuelos = std::find_if(c.begin(), c.end(), [](const auto& f) { return f->id == "vuelos1"; });
    // Stops the test before the iterator is dereferenced if the row was not placed.
    ASSERT_NE(vuelos, c.end());
    EXPECT_EQ((*vuelos)->totales()->text(), "Achieved!");
    // The title is compared with the record loaded again from the catalogue, so a reworded text
    // does not break the test.
    const auto catalogo = DataLoader::loadLogros("logros");
    auto r = std::find_if(catalogo.begin(), catalogo.end(), [](const Logro& g) { return g.id == "vuelos1"; });
    ASSERT_NE(r, catalogo.end());
    EXPECT_EQ((*vuelos)->titulo()->text(), r->titulo);
    EXPECT_EQ(l->selector()->terror()->texto()->text(), "Terror");
    auto s = Scores::create(*io);
    EXPECT_EQ(s->barra()->titulo(), "Records - Classic");
    EXPECT_EQ(s->selector()->clasico()->texto()->text(), "Classic");
}

// Pictures of both screens on both stages in both languages, for a played save: set VOLT_UI_SHOTS
// to a folder to write <folder>/ui-<screen>-<stage>-<lang>.png.
TEST_F(RecordsTest, Capturas) {
    const char* carpeta = std::getenv("VOLT_UI_SHOTS");
    // Without the variable the test counts as skipped, not failed, so normal runs write no
    // pictures.
    if (!carpeta) GTEST_SKIP() << "set VOLT_UI_SHOTS to write the screenshots";
    for (const char* lang : {"es", "en"}) {
        // Comes first in each round because it replaces the store that the next lines fill.
        idioma(lang);
        desbloquea({"sc1s", "sc2s", "vuelos1", "ichiles1", "espacio", "st1s", "baba1", "ifantasmas1"});
        io->logrosIndex.set("ichiles", 137);
        io->logrosIndex.set("icactus", 21);
        io->logrosIndex.set("ifantasmas", 64);
        io->getScores()[0] = {1234, 980, 640.5, 500, 400, 300, 250, 200, 150, 100};
        io->getScores()[1] = {612, 500, 400, 300, 250, 200, 150, 100, 50, 25};
        // Empties the stage so that one screen is pictured at a time, then runs the queued
        // main-thread work and one second of animation before the capture. A failed picture is
        // reported with its error text and the others are still taken.
        auto foto = [&](const engine::DisplayObjectPtr& p, const std::string& nombre) {
            app->stage().removeChildren();
            app->stage().addChild(p);
            engine::MainThreadQueue::instance().drain();
            app->juggler().advanceTime(1);
            std::string err;
            EXPECT_TRUE(app->screenshot(std::string(carpeta) + "/ui-" + nombre + "-" + lang + ".png", &err)) << err;
        };
        auto l = Logros::create(*io);
        foto(l, "logros-clasico");
        // Moves the same screen to its lower end for a second picture of the rows that do not fit
        // in the first.
        l->holder()->setY(ScrollUtil::limite());
        foto(l, "logros-clasico-final");
        l->reset();
        // Switches stage by a direct call; the route through the button is covered by the tests
        // above.
        l->muestra("terror");
        foto(l, "logros-terror");
        auto s = Scores::create(*io);
        foto(s, "scores-clasico");
        s->muestra("terror");
        foto(s, "scores-terror");
    }
}

} // namespace
} // namespace volt::test
