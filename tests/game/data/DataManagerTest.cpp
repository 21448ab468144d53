/*
 * Drives DataManager through real files in a temporary folder and checks both its in-memory state
 * and the bytes it leaves behind. A typical test opens a manager with abre, plays or buys
 * something, closes it, edits or damages volt.dat or key.dat, then opens another manager to see
 * what the start makes of the files. The fixture holds the current stage, a hand-driven Juggler
 * and the collected callbacks, so stage changes and delayed messages are under the test's control.
 * Interfaces must be set before abre, because the key is settled while the manager is built.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/ArchivoClave.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/animation/Juggler.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"

namespace volt::testing {
namespace {

// Ten places in descending order, the list each stage starts with. The cases in
// GuardaScorePlacesEntries are worked out against these numbers, so a change here changes their
// expected places.
const std::vector<double> kScoresDefecto = {500, 400, 300, 250, 200, 150, 100, 50, 25, 0};
// The order matters, since the list is compared element by element and is also an input of the
// digest. The nine classic items come first and the five terror ones after them.
const std::vector<std::string> kCompradosDefecto = {
    "s_vacia", "c_vacia", "t_vacia", "p_vacio", "n_roja", "e_ovni", "e_topgus", "e_trebol", "e_lucha",
    "n_ataud", "e_exorcista", "e_brujos", "e_vampiros", "e_jinete"};
// The first nine entries only, which is what a save from before the terror stage owns for free. It
// must stay below kCompradosDefecto, because constants in one source file are initialised from top
// to bottom.
const std::vector<std::string> kClasicosGratis(kCompradosDefecto.begin(), kCompradosDefecto.begin() + 9);

AmfValue numeros(const std::vector<double>& v) {
    AmfValue a = AmfValue::array();
    for (double d : v) a.push(d);
    return a;
}
AmfValue textos(const std::vector<std::string>& v) {
    AmfValue a = AmfValue::array();
    for (const auto& s : v) a.push(s);
    return a;
}
// Nine counters, half of the 18 in a current save. It therefore fits an older save, and serves as
// the broken value when put into a current one.
AmfValue indiceClasico(double ichiles = 0) {
    AmfValue o = AmfValue::object();
    for (const char* k : {"ichiles", "ielotes", "inubes", "icactus", "iovni", "itrebol", "itopgus", "ilucha", "ivolt"})
        o.set(k, std::string(k) == "ichiles" ? ichiles : 0.0);
    return o;
}

class DataManagerTest : public CarpetasTemporales {
protected:
    // The base SetUp has to run first because it creates storage_, which abre hands to the
    // manager. The loopback entry has an empty address, so a start has to pass over it and take
    // eth0. The text table is a single entry whose two groups of asterisks let a test see which of
    // them gets filled in.
    void SetUp() override {
        CarpetasTemporales::SetUp();
        interfaces(std::vector<engine::NetworkInterface>{{"lo", ""}, {"eth0", "aa:bb:cc:dd:ee:01"}});
        juggler_ = std::make_shared<engine::Juggler>();
        engine::Locale::setOverride(std::vector<std::string>{"es-MX"});
        DataLoader::reiniciaIdioma();
        Lenguaje::cargaTabla({AmfValue::object({{"bug", "Hubo *** logros repetidos (***)"}})});
    }

    // Each call builds a new manager over the same folder, which is how the tests imitate a
    // restart. The stage is read through the lambda at the moment it is asked for, so a test can
    // change escenario_ while a manager is open. Calling abre without keeping the result runs just
    // the start and destroys the manager at once.
    std::unique_ptr<DataManager> abre() {
        DataManager::Entorno e;
        e.storage = storage_;
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        e.escenarioActual = [this] { return escenario_; };
        e.onError = [this](const std::string& t, const std::string& img) { errores_.push_back(t + "|" + img); };
        e.onDesbloquea = [this] { ++celebraciones_; };
        e.juggler = juggler_;
        return std::make_unique<DataManager>(std::move(e));
    }

    // An older one-stage save (eight values).
    Bytes antiguo(double mejor, std::vector<std::string> comprados, std::vector<std::string> logros, double monedas,
                  double ichiles = 0, AmfValue equipo = AmfValue()) {
        // Best score goes in first place and the other nine stay at their defaults, so best alone
        // decides whether the conversion opens the terror stage.
        std::vector<double> scores = kScoresDefecto;
        scores[0] = mejor;
        // An undefined equipo means the caller doesn't care, and gets a complete ten-slot list.
        // Passing a shorter list is how a test asks for damaged equipment.
        if (equipo.isUndefined())
            equipo = AmfValue::array({"s_vaquero", "c_vacia", "t_vacia", "n_chile", 33, 45, false, "p_vacio", "reb_metal1", "tur_turbina"});
        // Unlike the current layout, scores, equipment and specials cover one stage, and there is
        // no ninth value. The last text is arbitrary, and the conversion tests still expect the
        // save to be accepted, so nothing may depend on it matching the digest.
        return secuencia({AmfValue::array({numeros(scores)}), textos(comprados), equipo,
                          textos({"e_ovni", "e_puerco", "e_trebol", "e_lucha"}), textos(logros), indiceClasico(ichiles),
                          monedas, "cualquiera"});
    }

    std::string escenario_ = "clasico";
    std::shared_ptr<engine::Juggler> juggler_;
    std::vector<std::string> errores_;
    int celebraciones_ = 0;
};

// Spells out the nine values of a current save in file order: scores, owned ids, equipment,
// specials, achievements, counters, coins, digest and a pair of numbers, one per stage. Scores,
// equipment and specials hold the classic stage at index 0 and terror at index 1. The key is a
// parameter because the digest is made from the key and the owned ids, so the same defaults give
// another digest on another device.
void esperaDefectos(const std::vector<AmfValue>& v, const std::string& key) {
    // The size check is fatal so that the indexing below stays in range; it leaves this helper
    // only, and the calling test goes on.
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0], AmfValue::array({numeros(kScoresDefecto), numeros(kScoresDefecto)}));
    EXPECT_EQ(v[1], textos(kCompradosDefecto));
    EXPECT_EQ(v[2], AmfValue::array({AmfValue::array({"s_vacia", "c_vacia", "t_vacia", "n_roja", 31, 47, false, "p_vacio", "reb_metal1", "tur_turbina"}),
                                     AmfValue::array({"s_vacia", "c_vacia", "t_vacia", "n_ataud", 22, 28, true, "p_vacio", "reb_wood", "tur_flap1"})}));
    EXPECT_EQ(v[3], AmfValue::array({textos({"e_ovni", "e_topgus", "e_trebol", "e_lucha"}),
                                     textos({"e_exorcista", "e_brujos", "e_vampiros", "e_jinete"})}));
    EXPECT_EQ(v[4], AmfValue::array());
    ASSERT_EQ(v[5].size(), 18u);
    // First and last names are checked because the counters keep their order in the file.
    EXPECT_EQ(v[5].asObject().front().first, "ichiles");
    EXPECT_EQ(v[5].asObject().back().first, "ivoltt");
    for (const auto& [k, n] : v[5].asObject()) EXPECT_EQ(n, AmfValue(0)) << k;
    EXPECT_EQ(v[6], AmfValue(0));
    EXPECT_EQ(v[7].asString(), DataManager::digest(key, kCompradosDefecto));
    EXPECT_EQ(v[8], AmfValue::array({0, 0}));
}

// With no files present, the start itself writes both of them; nothing here asks for a save.
TEST_F(DataManagerTest, FirstStartWritesTheInterfaceKeyAndTheDefaults) {
    auto io = abre();
    const auto clave = ArchivoClave::decodifica(leeDatos("key.dat"));
    ASSERT_TRUE(clave);
    EXPECT_EQ(clave->keyname, "eth0");
    EXPECT_EQ(clave->key, "aa:bb:cc:dd:ee:01");
    esperaDefectos(decodificaDatos("volt.dat"), "aa:bb:cc:dd:ee:01");
    EXPECT_TRUE(io->getTutorial());
    EXPECT_FALSE(io->escenarioAbierto());
}

TEST_F(DataManagerTest, WithoutNetworkInformationTheFallbackKeyIsWritten) {
    // No list at all, as opposed to an empty one or one without addresses. The key then comes from
    // claveRespaldo and is stored under the name $$$ instead of an interface name.
    interfaces(std::nullopt);
    abre();
    const auto clave = ArchivoClave::decodifica(leeDatos("key.dat"));
    ASSERT_TRUE(clave);
    EXPECT_EQ(clave->keyname, "$$$");
    EXPECT_EQ(clave->key, "abcdefghijklmnopqrstuv");
    esperaDefectos(decodificaDatos("volt.dat"), "abcdefghijklmnopqrstuv");
}

// There is no explicit save here: comprar writes the file itself, and the coins set just before it
// go along. 300 coins less the price of 100 leave the 200 read back by the second manager.
TEST_F(DataManagerTest, ProgressSurvivesARestartOnTheSameDevice) {
    {
        auto io = abre();
        io->monedas = 300;
        ASSERT_TRUE(io->comprar("s_corona", 100));
    }
    auto io = abre();
    EXPECT_EQ(io->monedas, 200);
    EXPECT_TRUE(io->isComprado("s_corona"));
}

// Each case changes the stored files between two starts; all of them must end in a fresh save.
TEST_F(DataManagerTest, TamperedOrForeignSavesAreReplacedByAFreshOne) {
    struct Caso {
        const char* nombre;
        std::function<void(DataManagerTest&)> cambia;
    };
    const std::vector<Caso> casos = {
        {"owned id added without the digest",
         [](DataManagerTest& t) {
             // The digest at index 7 is left as it was, so it still describes the list without
             // n_cactus and no longer agrees with what the file claims to own.
             auto v = t.decodificaDatos("volt.dat");
             v[1].push("n_cactus");
             t.escribeDatos("volt.dat", secuencia(v));
         }},
        {"owned id removed without the digest",
         [](DataManagerTest& t) {
             auto v = t.decodificaDatos("volt.dat");
             v[1].mutableArray().pop_back();
             t.escribeDatos("volt.dat", secuencia(v));
         }},
        {"the stored interface now has another address",
         [](DataManagerTest&) { interfaces(std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:99"}}); }},
        {"fallback key while the device now has an address",
         [](DataManagerTest& t) { t.escribeDatos("key.dat", ArchivoClave{"$$$", "abcdefghijklmnopqrstuv"}.codifica()); }},
        {"save and no key file on another device",
         [](DataManagerTest& t) {
             // Without a key file the start makes a new key from en0, and the digest in the save,
             // made with the address of eth0, can't match it.
             fs::remove(t.tmp_ / "data" / "key.dat");
             interfaces(std::vector<engine::NetworkInterface>{{"en0", "aa:bb:cc:dd:ee:02"}});
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Starting from an empty folder keeps the key and the .bad copies of one case from
        // deciding the next. The interface goes back to eth0 as well, because two of the cases
        // change it.
        fs::remove_all(tmp_ / "data");
        fs::create_directories(tmp_ / "data");
        interfaces(std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        {
            auto io = abre();
            io->monedas = 500;
            // A price of 0 leaves the 500 coins alone but still saves, so the file holds progress
            // that a fresh save would visibly lack.
            io->comprar("s_corona", 0);
        }
        caso.cambia(*this);
        // Has to be read between the change and the next start, since that start replaces the
        // file.
        const Bytes antes = leeDatos("volt.dat");
        auto io = abre();
        EXPECT_EQ(leeDatos("volt.dat.bad"), antes);  // kept before it was replaced
        EXPECT_EQ(io->monedas, 0);
        EXPECT_EQ(io->itemsComprados, kCompradosDefecto);
        const auto v = decodificaDatos("volt.dat");
        ASSERT_EQ(v.size(), 9u);
        // Uses the key the manager ended up with, because in some cases the key was replaced
        // together with the save.
        EXPECT_EQ(v[7].asString(), DataManager::digest(io->key(), kCompradosDefecto));
    }
}

// A device may lose an interface, such as an unplugged adapter, without being another device. The
// stored name and key stay in use even though wlan0 offers an address, and the digest therefore
// still holds.
TEST_F(DataManagerTest, AStoredInterfaceThatIsGoneKeepsTheKey) {
    {
        auto io = abre();
        io->monedas = 70;
        io->guardaArchivo();
    }
    interfaces(std::vector<engine::NetworkInterface>{{"wlan0", "aa:bb:cc:dd:ee:77"}});
    auto io = abre();
    EXPECT_EQ(io->keyname(), "eth0");
    EXPECT_EQ(io->monedas, 70);
}

// Files that do not decode as the layout says: kept as .bad, then a new key and a fresh save.
TEST_F(DataManagerTest, UnreadableSavesAreKeptAsideAndReplaced) {
    std::vector<AmfValue> buena;
    {
        abre();
        buena = decodificaDatos("volt.dat");
    }
    // Works on a copy of the good save, so each case has exactly one wrong value and shows that
    // this value alone is enough to reject the file.
    auto con = [&](std::size_t i, AmfValue v) {
        auto copia = buena;
        copia[i] = std::move(v);
        return secuencia(copia);
    };
    const Bytes completa = secuencia(buena);
    const std::vector<std::pair<const char*, Bytes>> casos = {
        {"garbage", Bytes{0xde, 0xad, 0xbe, 0xef, 0x00, 0x11}},
        {"truncated", Bytes(completa.begin(), completa.begin() + static_cast<std::ptrdiff_t>(completa.size() / 2))},
        {"only eight values", secuencia(std::vector<AmfValue>(buena.begin(), buena.begin() + 8))},
        {"coins are text", con(6, "mucho")},
        {"a score list of 9", con(0, AmfValue::array({numeros(kScoresDefecto), numeros({1, 2, 3, 4, 5, 6, 7, 8, 9})}))},
        {"an owned id with a path in it", con(1, textos({"s_vacia", "../../x"}))},
        {"an owned id in capitals", con(1, textos({"s_vacia", "E_OVNI"}))},
        {"a special id with a slash", con(3, AmfValue::array({textos({"e_ovni", "e/x", "e_trebol", "e_lucha"}), buena[3][1]}))},
        {"a counter missing", con(5, indiceClasico())},
    };
    for (const auto& [nombre, bytes] : casos) {
        SCOPED_TRACE(nombre);
        escribeDatos("volt.dat", bytes);
        // Removing the copy of the case before makes the comparison below prove that this start
        // wrote its own.
        fs::remove(tmp_ / "data" / "volt.dat.bad");
        auto io = abre();
        EXPECT_EQ(leeDatos("volt.dat.bad"), bytes);
        esperaDefectos(decodificaDatos("volt.dat"), io->key());
    }
}

// A key file that does not decode is kept aside and made again; the save is judged by its digest alone,
// so on the same device (the same key again) the progress stays.
TEST_F(DataManagerTest, AnUnreadableKeyFileIsKeptAsideAndTheSaveSurvives) {
    {
        auto io = abre();
        io->monedas = 40;
        io->guardaArchivo();
    }
    const Bytes guardada = leeDatos("volt.dat");
    // A key file holds a name and a key, so a sequence with one value can't be decoded into an
    // ArchivoClave.
    const Bytes mala = secuencia({"eth0"});  // one value only
    escribeDatos("key.dat", mala);
    {
        auto io = abre();
        EXPECT_EQ(leeDatos("key.dat.bad"), mala);
        EXPECT_EQ(io->monedas, 40);
        EXPECT_EQ(ArchivoClave::decodifica(leeDatos("key.dat"))->keyname, "eth0");
        // The absence of a copy shows the save was accepted, not replaced by one that happens to
        // look alike.
        EXPECT_FALSE(fs::exists(tmp_ / "data" / "volt.dat.bad"));
    }
    // On another device the new key differs: the save is replaced, but only after its copy.
    escribeDatos("key.dat", mala);
    interfaces(std::vector<engine::NetworkInterface>{{"en0", "aa:bb:cc:dd:ee:02"}});
    auto io = abre();
    EXPECT_EQ(io->monedas, 0);
    // Equality with the bytes read at the beginning also shows that the start in between left the
    // save's contents unchanged.
    EXPECT_EQ(leeDatos("volt.dat.bad"), guardada);
}

// Whatever replaces a save, the replaced one is kept: the newest as volt.dat.bad, older ones numbered,
// at most kCopias of them; each replacement is logged.
TEST_F(DataManagerTest, EveryReplacedSaveLeavesACopy) {
    std::vector<Bytes> reemplazadas;
    // The counter is shared by the whole process and other tests add to it, so only the difference
    // is compared.
    const std::uint64_t antes = EventLog::count("save_reset");
    // Two rounds more than there are copy slots, so the oldest copies have to drop out. Were
    // kCopias 3, five saves would be replaced: the fifth ends in volt.dat.bad, the fourth in
    // volt.dat.bad2, the third in volt.dat.bad3, and the first two are gone.
    for (int i = 0; i < DataManager::kCopias + 2; ++i) {
        {
            auto io = abre();
            // Another amount in each round makes the replaced files differ, otherwise copies in
            // the wrong order would go unnoticed.
            io->monedas = 10 + i;
            io->guardaArchivo();
        }
        auto v = decodificaDatos("volt.dat");
        v[1].push("n_cactus");  // owned without paying: the digest no longer holds
        escribeDatos("volt.dat", secuencia(v));
        reemplazadas.push_back(leeDatos("volt.dat"));
        auto io = abre();
        EXPECT_EQ(io->monedas, 0);
    }
    // Exactly one event per round: the very first start, which finds no save, must not be counted
    // as a replacement.
    EXPECT_EQ(EventLog::count("save_reset") - antes, std::uint64_t(DataManager::kCopias + 2));
    EXPECT_EQ(leeDatos("volt.dat.bad"), reemplazadas.back());
    for (int k = 2; k <= DataManager::kCopias; ++k)
        EXPECT_EQ(leeDatos("volt.dat.bad" + std::to_string(k)), reemplazadas[reemplazadas.size() - std::size_t(k)]) << k;
    EXPECT_FALSE(fs::exists(tmp_ / "data" / ("volt.dat.bad" + std::to_string(DataManager::kCopias + 1))));
}

// When no copy can be made the old save is left as it is and nothing overwrites it in this run.
TEST_F(DataManagerTest, ASaveThatCannotBeCopiedIsNeverReplaced) {
    {
        auto io = abre();
        io->monedas = 90;
        io->guardaArchivo();
    }
    auto v = decodificaDatos("volt.dat");
    v[6] = AmfValue("mucho");  // unreadable
    escribeDatos("volt.dat", secuencia(v));
    const Bytes rota = leeDatos("volt.dat");
    const Bytes clave = leeDatos("key.dat");
    // The oldest copy slot is a folder with something in it: shifting the copies fails.
    escribeDatos("volt.dat.bad", Bytes{1});
    escribeDatos(std::string("volt.dat.bad") + std::to_string(DataManager::kCopias - 1), Bytes{2});
    escribeDatos(std::string("volt.dat.bad") + std::to_string(DataManager::kCopias) + "/x", Bytes{3});
    std::vector<std::string> fallos;
    // Built by hand because abre doesn't set onGuardadoFallido. The list of messages is declared
    // before the manager so that it outlives the callback that refers to it.
    DataManager::Entorno e;
    e.storage = storage_;
    e.onGuardadoFallido = [&](const std::string& m) { fallos.push_back(m); };
    DataManager io(std::move(e));
    // The manager remains usable with default values in memory, although nothing it does reaches
    // the disk.
    EXPECT_EQ(io.monedas, 0);
    io.comprar("s_corona", 0);  // bought in memory, not written over the old save
    EXPECT_EQ(leeDatos("volt.dat"), rota);
    // The key is held back too. Writing a new one beside the old save could leave that save with a
    // digest that no longer fits.
    EXPECT_EQ(leeDatos("key.dat"), clave);
    EXPECT_EQ(fallos.size(), 1u);  // told once, not at every refused write
}

// A save that cannot be written is reported (once until a write succeeds again), never taken for kept.
TEST_F(DataManagerTest, AFailedWriteIsReportedOnce) {
    fs::create_directories(tmp_ / "data" / "volt.dat" / "x");  // a folder where the save should go
    std::vector<std::string> fallos;
    DataManager::Entorno e;
    e.storage = storage_;
    e.onGuardadoFallido = [&](const std::string& m) { fallos.push_back(m); };
    DataManager io(std::move(e));
    // The constructor already tries to write the first save, so the first report arrives before
    // any call from the test.
    ASSERT_EQ(fallos.size(), 1u);
    EXPECT_NE(fallos[0].find("volt.dat"), std::string::npos) << fallos[0];
    // Fails again but adds no message. The return value tells each caller, while the callback
    // speaks only at the first failure of a row.
    EXPECT_FALSE(io.guardaArchivo());
    EXPECT_EQ(fallos.size(), 1u);
    fs::remove_all(tmp_ / "data" / "volt.dat");
    // A write that succeeds arms the report again, which is why the next failure below brings the
    // count to two.
    EXPECT_TRUE(io.guardaArchivo());
    fs::remove(tmp_ / "data" / "volt.dat");
    fs::create_directories(tmp_ / "data" / "volt.dat" / "x");
    EXPECT_FALSE(io.guardaArchivo());
    EXPECT_EQ(fallos.size(), 2u);
}

TEST_F(DataManagerTest, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    escribeDatos(".volt.dat.tmp-Ab12Cd", Bytes{1, 2});
    escribeDatos(".key.dat.tmp-000000", Bytes{});
    escribeDatos("notas.txt", Bytes{7});
    abre();
    EXPECT_FALSE(fs::exists(tmp_ / "data" / ".volt.dat.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(tmp_ / "data" / ".key.dat.tmp-000000"));
    EXPECT_TRUE(fs::exists(tmp_ / "data" / "notas.txt"));
}

TEST_F(DataManagerTest, ShortClassicEquipmentIsReplacedAndTheRestKept) {
    {
        auto io = abre();
        io->monedas = 90;
        io->guardaArchivo();
    }
    auto v = decodificaDatos("volt.dat");
    // Four slots instead of ten, and below it one special instead of four. The digest covers the
    // key and the owned ids only, so it still holds, and the fault is repaired for the classic
    // stage without giving up the rest of the save.
    v[2].mutableArray()[0] = AmfValue::array({"s_vaquero", "c_vacia", "t_vacia", "n_chile"});
    v[3].mutableArray()[0] = textos({"e_ovni"});
    escribeDatos("volt.dat", secuencia(v));
    auto io = abre();
    EXPECT_EQ(io->monedas, 90);
    EXPECT_EQ(io->itemsEquipados(), Equipo::clasicoPorDefecto());
    EXPECT_EQ(io->espEquipados(), ListaEspeciales::clasico());
    // Read from disk, not from memory: the start also saves what it repaired.
    EXPECT_EQ(decodificaDatos("volt.dat")[2][0], Equipo::clasicoPorDefecto().toAmf());
}

// Covers the whole conversion: the original bytes go to volt1.dat, the classic values keep their
// place, and the terror stage gets its defaults. A best score of 501 is just over the limit of
// 500, so w_terror is added after the five free terror items. The unlock is announced with a delay
// through the Juggler.
TEST_F(DataManagerTest, AnOlderSaveIsBackedUpAndConverted) {
    auto comprados = kClasicosGratis;
    comprados.push_back("s_vaquero");
    const Bytes viejo = antiguo(501, comprados, {"sc1s"}, 120, 3);
    escribeDatos("volt.dat", viejo);
    {
        auto io = abre();
        EXPECT_EQ(leeDatos("volt1.dat"), viejo);
        std::vector<double> clasico = kScoresDefecto;
        clasico[0] = 501;
        EXPECT_EQ(io->getScores()[0], clasico);
        EXPECT_EQ(io->getScores()[1], kScoresDefecto);
        auto esperado = comprados;
        for (const char* id : {"n_ataud", "e_exorcista", "e_brujos", "e_vampiros", "e_jinete", "w_terror"}) esperado.push_back(id);
        EXPECT_EQ(io->itemsComprados, esperado);
        EXPECT_EQ(io->itemsEquipados().nave, "n_chile");
        EXPECT_EQ(io->espEquipados()[1], "e_puerco");
        EXPECT_EQ(io->equipoDe(1), Equipo::terrorPorDefecto());
        EXPECT_EQ(io->especialesDe(1), ListaEspeciales::terror());
        // ichiles is 3 and the other counters are 0, and the converted total for the classic stage
        // is 150.
        EXPECT_EQ(io->metrosTotales()[0], 150);
        EXPECT_EQ(io->monedas, 120);
        EXPECT_TRUE(io->escenarioAbierto());

        // The two steps bracket the delay: nothing yet at 1.05 seconds, announced by 1.15.
        juggler_->advanceTime(1.05);
        EXPECT_EQ(celebraciones_, 0);
        juggler_->advanceTime(0.1);
        EXPECT_EQ(celebraciones_, 1);
        EXPECT_TRUE(errores_.empty());
        EXPECT_EQ(decodificaDatos("volt.dat").size(), 9u);
    }
    // The converted save is a current one: the next start keeps it and converts nothing.
    auto io = abre();
    // Far beyond the delay, so a second announcement would have shown up by now.
    juggler_->advanceTime(5);
    EXPECT_EQ(celebraciones_, 1);
    EXPECT_TRUE(io->escenarioAbierto());
    EXPECT_EQ(io->monedas, 120);
}

// Exactly 500 is not enough to open terror. Two equipment slots lead to default equipment, not to
// the loss of the save.
TEST_F(DataManagerTest, AnOlderSaveWithShortEquipmentAndAtMost500MetresGetsDefaults) {
    escribeDatos("volt.dat", antiguo(500, kClasicosGratis, {}, 0, 0, AmfValue::array({"s_vaquero", "c_vacia"})));
    auto io = abre();
    juggler_->advanceTime(5);
    EXPECT_EQ(celebraciones_, 0);
    EXPECT_FALSE(io->escenarioAbierto());
    EXPECT_EQ(io->itemsEquipados(), Equipo::clasicoPorDefecto());
    EXPECT_EQ(decodificaDatos("volt.dat")[2][0], Equipo::clasicoPorDefecto().toAmf());
}

// Three entries of icactus5 become one, placed at the end, and cost 400 coins: 500 less 400 leaves
// 100. The message is due between 0.95 and 1.05 seconds, and only the first group of asterisks is
// replaced by the number of entries.
TEST_F(DataManagerTest, DuplicatedCactusAchievementsAreRepairedWithACoinPenalty) {
    escribeDatos("volt.dat", antiguo(300, kClasicosGratis, {"icactus5", "sc1s", "icactus5", "sc2s", "icactus5"}, 500));
    auto io = abre();
    EXPECT_EQ(io->getLogrosDesbloqueados(), (std::vector<std::string>{"sc1s", "sc2s", "icactus5"}));
    EXPECT_EQ(io->monedas, 100);
    juggler_->advanceTime(0.95);
    EXPECT_TRUE(errores_.empty());
    juggler_->advanceTime(0.1);
    ASSERT_EQ(errores_.size(), 1u);
    EXPECT_EQ(errores_[0], "Hubo 3 logros repetidos (***)|t_bug");
}

// The worked example of the repair: 100 coins, three entries, the last items priced 1200, 0 and 250.
TEST_F(DataManagerTest, TheRepairTakesItemsBackWhenCoinsDoNotCoverThePenalty) {
    escribeMedia("bug.dat", AmfValue::array({AmfValue::object({{"id", "n_cactus"}, {"mon", 1200}}),
                                             AmfValue::object({{"id", "s_vacia"}, {"mon", 0}}),
                                             AmfValue::object({{"id", "c_gratis"}, {"mon", 0}}),
                                             AmfValue::object({{"id", "s_corona"}, {"mon", 250}})}));
    auto comprados = kClasicosGratis;
    for (const char* id : {"s_vaquero", "n_cactus", "c_gratis", "s_corona"}) comprados.push_back(id);
    escribeDatos("volt.dat", antiguo(300, comprados, {"icactus5", "icactus5", "icactus5"}, 100));
    auto io = abre();
    EXPECT_EQ(io->monedas, 1150);
    auto esperado = kClasicosGratis;
    for (const char* id : {"s_vaquero", "c_gratis", "n_ataud", "e_exorcista", "e_brujos", "e_vampiros", "e_jinete"})
        esperado.push_back(id);
    EXPECT_EQ(io->itemsComprados, esperado);
}

// A score equal to an existing one is placed after it. So 250 takes fifth place behind the 250 in
// fourth, and 25 takes tenth behind the ninth, pushing out the 0. A score of 0 gets no place,
// reported as 0, and leaves the list alone.
TEST_F(DataManagerTest, GuardaScorePlacesEntries) {
    struct Caso {
        double s;
        int lugar;
        std::vector<double> lista;
    };
    const std::vector<Caso> casos = {
        {0, 0, kScoresDefecto},
        {25, 10, {500, 400, 300, 250, 200, 150, 100, 50, 25, 25}},
        {250, 5, {500, 400, 300, 250, 250, 200, 150, 100, 50, 25}},
        {700, 1, {700, 500, 400, 300, 250, 200, 150, 100, 50, 25}},
    };
    escenario_ = "terror";  // no unlock in the way
    for (const auto& c : casos) {
        SCOPED_TRACE(c.s);
        fs::remove(tmp_ / "data" / "volt.dat");
        auto io = abre();
        EXPECT_EQ(io->guardaScore(c.s, 10), c.lugar);
        EXPECT_EQ(io->getAlto(), c.lista);
        // The classic list must not move while a terror game is scored.
        EXPECT_EQ(io->getScores()[0], kScoresDefecto);
        EXPECT_EQ(io->monedas, 10);
        EXPECT_EQ(io->metrosTotales()[1], c.s);
        EXPECT_EQ(decodificaDatos("volt.dat")[0][1], numeros(c.lista));
    }
    // Even 700 metres announce nothing here, because only classic games unlock the stage.
    EXPECT_EQ(celebraciones_, 0);
}

TEST_F(DataManagerTest, TheTutorialIsDueUntilAClassicGameScores) {
    auto io = abre();
    io->guardaScore(0, 0);
    EXPECT_TRUE(io->getTutorial());
    io->guardaScore(1, 0);
    EXPECT_FALSE(io->getTutorial());
}

// 500 stays below the limit and 501 passes it. The later 900 must neither add w_terror again nor
// celebrate again. Here the callback comes at once, without moving the Juggler, unlike after a
// conversion.
TEST_F(DataManagerTest, AClassicGameOver500MetresUnlocksTerrorOnce) {
    auto io = abre();
    io->guardaScore(500, 0);
    EXPECT_FALSE(io->escenarioAbierto());
    io->guardaScore(501, 0);
    io->guardaScore(900, 0);
    EXPECT_EQ(celebraciones_, 1);
    EXPECT_EQ(std::count(io->itemsComprados.begin(), io->itemsComprados.end(), "w_terror"), 1);
    escenario_ = "terror";
    auto otro = abre();
    EXPECT_TRUE(otro->escenarioAbierto());
}

TEST_F(DataManagerTest, ComprarNeedsTheWholePrice) {
    auto io = abre();
    io->monedas = 250;
    // One coin short: neither the coins nor the list may change on a refusal.
    EXPECT_FALSE(io->comprar("s_vaquero", 251));
    EXPECT_EQ(io->monedas, 250);
    EXPECT_FALSE(io->isComprado("s_vaquero"));
    EXPECT_TRUE(io->comprar("s_vaquero", 250));
    EXPECT_EQ(io->monedas, 0);
    EXPECT_EQ(decodificaDatos("volt.dat")[1].asArray().back(), AmfValue("s_vaquero"));
    // The price is covered, so it's the shape of the id that gets it refused. A malformed id in
    // the list would make the next start reject the whole save.
    EXPECT_FALSE(io->comprar("../volt", 0));
    EXPECT_FALSE(io->isComprado("../volt"));
}

// Coins are paid from the catalogue and only for ids not yet unlocked: 50 and 100 make 150.
TEST_F(DataManagerTest, GuardaLogrosPaysEachNewAchievementOnce) {
    const std::vector<Logro> catalogo = {{"sc1s", "", "", 50, 1}, {"sc2s", "", "", 100, 2}, {"espacio", "", "", 70, 0}};
    auto io = abre();
    EXPECT_EQ(io->guardaLogros({"sc1s", "sc2s"}, catalogo), (std::vector<std::string>{"sc1s", "sc2s"}));
    EXPECT_EQ(io->monedas, 150);
    io->monedas = 151;  // saved by the next call even though nothing is new
    EXPECT_TRUE(io->guardaLogros({"sc1s", "sc2s"}, catalogo).empty());
    EXPECT_EQ(decodificaDatos("volt.dat")[6], AmfValue(151));
    // Despite its name, it returns the ids that are still locked and keeps repeated entries.
    // guardaLogros then counts espacio once, so 151 coins grow by 70 to 221.
    EXPECT_EQ(io->checaLogrosRepetidos({"espacio", "sc1s", "espacio"}), (std::vector<std::string>{"espacio", "espacio"}));
    EXPECT_EQ(io->guardaLogros({"espacio", "espacio"}, catalogo), (std::vector<std::string>{"espacio"}));
    EXPECT_EQ(io->monedas, 221);
    EXPECT_EQ(io->getLogrosDesbloqueados(), (std::vector<std::string>{"sc1s", "sc2s", "espacio"}));
}

TEST_F(DataManagerTest, AnInvalidStateIsNeverWritten) {
    auto io = abre();
    const Bytes antes = leeDatos("volt.dat");
    // The accessor gives direct access to the stored equipment, so a bad id can get in without a
    // check. The check happens at saving, and a refusal leaves the previous file as it was.
    io->itemsEquipados().casco = "s_../../x";
    EXPECT_FALSE(io->guardaArchivo());
    EXPECT_EQ(leeDatos("volt.dat"), antes);
}

// The same accessors serve both stages and pick the entry by escenario_ at each call. The helmet
// set in classic is not seen in terror, and the special set in terror lands at index 1 of the
// file, leaving index 0 alone.
TEST_F(DataManagerTest, EquipmentAndSpecialsFollowTheCurrentStage) {
    auto io = abre();
    io->itemsEquipados().casco = "s_vaquero";
    escenario_ = "terror";
    EXPECT_EQ(io->itemsEquipados().casco, "s_vacia");
    Especiales e = ListaEspeciales::terror();
    e[0] = "e_zombi";
    io->setEspEquipados(e);
    io->guardaArchivo();
    const auto v = decodificaDatos("volt.dat");
    EXPECT_EQ(v[2][0][0], AmfValue("s_vaquero"));
    EXPECT_EQ(v[3][1][0], AmfValue("e_zombi"));
    EXPECT_EQ(v[3][0][0], AmfValue("e_ovni"));
}

}  // namespace
}  // namespace volt::testing
