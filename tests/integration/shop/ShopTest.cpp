// The stage selection and the shop through the whole game, driven by scripted touches on a
// 1280 x 720 screen: a new player's way from the menu to a customised game, the terror stage
// bought with coins, the shop opened from the results board and back into the same round.
#include "ShopRun.h"

#include "engine/platform/Amf3.h"
#include "engine/platform/AmfValue.h"

#include <algorithm>

namespace {

using nlohmann::json;

// Where things stand on a 1280 x 720 screen.
constexpr const char* kJugarMenu = "tap 812 260\nframes 10\n";
constexpr const char* kCartaClasico = "tap 295 360\nframes 20\n";
constexpr const char* kCartaTerror = "tap 785 360\nframes 20\n";
constexpr const char* kPersonalizar = "tap 320 643\nframes 20\n";
constexpr const char* kComenzar = "tap 960 643\n";
constexpr const char* kPrecioTerror = "tap 970 532\nframes 30\n";
constexpr const char* kJugarTienda = "tap 1143 34\n";
const char* kTile[] = {"tap 640 241\nframes 5\n", "tap 896 241\nframes 5\n", "tap 1152 241\nframes 5\n",
                       "tap 640 560\nframes 5\n", "tap 896 560\nframes 5\n", "tap 1152 560\nframes 5\n"};
// The button of the list's row k (counting the message row of the specials and pickups).
std::string fila(int k) { return "tap 1121 " + std::to_string(130 + 105 * k) + "\nframes 5\n"; }
// A special's slot in the swap mode (the row is enlarged and centred).
std::string ranura(int i) { return "tap " + std::to_string(int(256 + 1.5 * 512 * (i + 1) / 5)) + " 435\nframes 20\n"; }

int mostradas(const Corrida& c, const std::string& nombre) {
    int n = 0;
    for (const auto& e : c.de("screen")) n += e["name"] == nombre && e["state"] == "shown";
    return n;
}

TEST(Tienda, ANewPlayerCustomisesTheCrewAndStartsFromTheShop) {
    ShopRun run("tienda");
    run.jugador(1500);
    const std::string script = std::string("frames 10\n") + kJugarMenu + kCartaClasico + kPersonalizar +
                               kTile[0] + fila(1) + "back\nframes 5\n" +  // a sombrero
                               kTile[3] + fila(1) + "back\nframes 5\n" +  // the chile mobile
                               kTile[4] + fila(5) + ranura(0) +            // the first special not equipped
                               kJugarTienda + "wait launch_start\nframes 5\nquit\n";
    auto c = run.run(script, "--size 1280x720 --seed 3");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(mostradas(c, "escenarios"), 1);
    EXPECT_EQ(mostradas(c, "tienda"), 1);

    const auto compras = c.de("purchase");
    ASSERT_EQ(compras.size(), 3u) << c.salida;
    double monedas = 1500;
    for (const auto& p : compras) {
        monedas -= p["price"].get<double>();
        EXPECT_EQ(p["monedas"].get<double>(), monedas) << p;
    }
    EXPECT_EQ(compras[0]["id"], "s_sombrero");
    EXPECT_EQ(compras[1]["id"], "n_chile");
    const std::string especial = compras[2]["id"];
    EXPECT_EQ(especial.rfind("e_", 0), 0u);

    const auto equipos = c.de("equip");
    ASSERT_EQ(equipos.size(), 3u);
    EXPECT_EQ(equipos[0]["slot"], 0);
    EXPECT_EQ(equipos[1]["slot"], 3);
    EXPECT_EQ(equipos[2]["special"], 0);
    EXPECT_EQ(equipos[2]["id"], especial);
    for (const auto& e : equipos) EXPECT_EQ(e["stage"], "clasico");

    // The game started on the classic stage with the new equipment saved.
    const auto inicios = c.de("launch_start");
    ASSERT_FALSE(inicios.empty());
    EXPECT_EQ(inicios[0]["stage"], "clasico");
    const auto save = run.lee();
    const auto& eq = *save.itemsEquipados[0];
    EXPECT_EQ(eq.casco, "s_sombrero");
    EXPECT_EQ(eq.nave, "n_chile");
    EXPECT_EQ(eq.reb.rfind("reb_", 0), 0u);
    EXPECT_EQ((*save.espEquipados[0])[0], especial);
    EXPECT_EQ(save.monedas, monedas);
}

TEST(Tienda, TheTerrorStageBoughtWithCoinsIsCelebratedOnceAndOpens) {
    ShopRun run("terror");
    run.jugador(1000);
    const std::string script = std::string("frames 10\n") + kJugarMenu + kCartaTerror + kPrecioTerror +
                               "frames 30\ntap 640 360\nframes 10\n" + kCartaTerror + kComenzar +
                               "wait launch_start\nframes 5\nquit\n";
    auto c = run.run(script, "--size 1280x720");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(mostradas(c, "compraescenario"), 1);
    EXPECT_EQ(mostradas(c, "desbloqueaescenario"), 1);
    const auto compras = c.de("purchase");
    ASSERT_EQ(compras.size(), 1u);
    EXPECT_EQ(compras[0]["id"], "w_terror");
    EXPECT_EQ(compras[0]["price"], 1000);
    EXPECT_EQ(compras[0]["monedas"], 0);
    // The terror card opened its crew, whose start button started a terror game.
    const auto inicios = c.de("launch_start");
    ASSERT_FALSE(inicios.empty());
    EXPECT_EQ(inicios[0]["stage"], "terror");
    // After the celebration the terror card opened its crew: a second buy window never came.
    const auto save = run.lee();
    EXPECT_NE(std::find(save.itemsComprados.begin(), save.itemsComprados.end(), "w_terror"), save.itemsComprados.end());
    EXPECT_EQ(save.monedas, 0);

    // With one coin short the window closes on the message, and nothing is bought.
    ShopRun corto("corto");
    corto.jugador(999);
    auto c2 = corto.run(std::string("frames 10\n") + kJugarMenu + kCartaTerror + kPrecioTerror + "quit\n",
                        "--size 1280x720");
    ASSERT_EQ(c2.status, 0) << c2.salida;
    EXPECT_EQ(mostradas(c2, "error"), 1);
    EXPECT_EQ(mostradas(c2, "desbloqueaescenario"), 0);
    EXPECT_TRUE(c2.de("purchase").empty());
    EXPECT_EQ(corto.lee().monedas, 999);
}

TEST(Tienda, AnUnlockFromTheSaveStoreIsCelebratedOnceAndTheCardOpens) {
    // An older one-stage save whose best classic game passed 500 m: loading it unlocks the terror
    // stage, and the store asks the controller for the celebration a moment after start-up.
    ShopRun run("distancia");
    run.jugador(0);
    using engine::AmfValue;
    auto textos = [](std::vector<std::string> v) {
        AmfValue a = AmfValue::array();
        for (auto& s : v) a.push(s);
        return a;
    };
    AmfValue scores = AmfValue::array();
    for (double d : {501.0, 400.0, 300.0, 250.0, 200.0, 150.0, 100.0, 50.0, 25.0, 10.0}) scores.push(d);
    AmfValue indice = AmfValue::object();
    for (const char* k : {"ichiles", "ielotes", "inubes", "icactus", "iovni", "itrebol", "itopgus", "ilucha", "ivolt"})
        indice.set(k, 0.0);
    auto bytes = engine::Amf3::encodeSequence(
        {AmfValue::array({scores}), textos({"s_vacia", "c_vacia", "t_vacia", "p_vacio", "n_roja", "e_ovni", "e_topgus", "e_trebol", "e_lucha"}),
         AmfValue::array({"s_vacia", "c_vacia", "t_vacia", "n_roja", 31, 47, false, "p_vacio", "reb_metal1", "tur_turbina"}),
         textos({"e_ovni", "e_topgus", "e_trebol", "e_lucha"}), textos({}), indice, 0.0, "antiguo"});
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    std::ofstream(run.save(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.bytes.data()), std::streamsize(bytes.bytes.size()));

    const std::string script = std::string("frames 60\ntap 640 360\nframes 20\n") + kJugarMenu + kCartaTerror + "quit\n";
    auto c = run.run(script, "--size 1280x720");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(mostradas(c, "desbloqueaescenario"), 1);
    EXPECT_EQ(mostradas(c, "escenarios"), 1);
    EXPECT_EQ(mostradas(c, "compraescenario"), 0) << "the terror card is open";

    // The next start has nothing more to celebrate.
    auto c2 = run.run("frames 60\nquit\n", "--size 1280x720");
    ASSERT_EQ(c2.status, 0) << c2.salida;
    EXPECT_EQ(mostradas(c2, "desbloqueaescenario"), 0);
}

TEST(Tienda, TheResultsBoardOpensTheShopWhosePlayButtonStartsTheSameRound) {
    ShopRun run("tablero");
    run.jugador(0);
    auto lanzamiento = [] {
        return std::string("wait launch_start\nframes 2\ndown 640 360\nframes 6\nup 640 360\nframes 2\n") +
               "down 640 360\nframes 20\nup 640 360\n";
    };
    std::string s = lanzamiento() + lanzamiento() + lanzamiento() + "wait launch_end\nframes 150\n";
    for (int i = 0; i < 6; ++i) s += "tap 640 360\nframes 20\n";
    s += "frames 80\ntap 685 567\nframes 20\n" + std::string(kJugarTienda) + "frames 20\nquit\n";
    auto c = run.run(s, "--start clasico --seed 7 --max-frames 20000 --size 1280x720");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(mostradas(c, "tienda"), 1) << "the customise button opened the shop";
    EXPECT_EQ(c.de("game_end").size(), 1u);
    EXPECT_EQ(c.de("launch_start").size(), 4u) << "the shop's play button started the next game";
    // The same round controller: built and shown once.
    int rondas = 0;
    for (const auto& e : c.de("screen")) rondas += e["state"] == "shown" && e["name"] == "clasico";
    EXPECT_EQ(rondas, 1) << "the round controller is built and shown once";
}

TEST(Tienda, TheStripAndTheListFollowScriptedDrags) {
    ShopRun run("arrastres");
    run.jugador(5000);
    // A drag of 11 points released over the classic card picks nothing: the customise button stays
    // hidden.
    std::string s = std::string("frames 10\n") + kJugarMenu + "down 300 360\nframes 1\nmove 311 360\nframes 1\n" +
                    "up 311 360\nframes 40\n" + kPersonalizar;
    // Dragged 300 points to the left, the strip settles at its end (290 to the left at this width):
    // the classic card now stands under x 60, where there was nothing before.
    s += "down 700 360\n";
    for (int i = 1; i <= 30; ++i) s += "frames 1\nmove " + std::to_string(700 - 10 * i) + " 360\n";
    s += "frames 1\nup 400 360\nframes 120\ntap 60 360\nframes 20\n" + std::string(kPersonalizar);
    // In the specials' list, dragged up by 300 points (and carried 50 further by the fling), the
    // sixth row (the first special for sale) stands where the third was.
    s += kTile[4];
    s += "down 800 600\n";
    for (int i = 1; i <= 30; ++i) s += "frames 1\nmove 800 " + std::to_string(600 - 10 * i) + "\n";
    s += "frames 1\nup 800 300\nframes 60\ntap 1121 305\nframes 20\nback\nframes 5\nquit\n";
    auto c = run.run(s, "--size 1280x720");
    ASSERT_EQ(c.status, 0) << c.salida;
    EXPECT_EQ(mostradas(c, "tienda"), 1) << "only the picked card led to the shop";
    const auto compras = c.de("purchase");
    ASSERT_EQ(compras.size(), 1u);
    EXPECT_EQ(compras[0]["id"], "e_puerco");
}

} // namespace
