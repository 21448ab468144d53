// Pictures of the stage selection, the buy-stage window, the celebration, the shop grid and each
// category list at two screen shapes, for looking at: set VOLT_SHOP_SHOTS to a folder to write
// <folder>/<screen>-<w>x<h>.png.
#include "ShopRun.h"

#include <cstdlib>

namespace {

TEST(CapturasTienda, StageSelectionAndShop) {
    const char* carpeta = std::getenv("VOLT_SHOP_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_SHOP_SHOTS to write the screenshots";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        ShopRun run("capturas");
        run.jugador(1500);
        const std::string tam = std::to_string(w) + "x" + std::to_string(h);
        auto foto = [&](const std::string& n) {
            return "frames 20\nscreenshot " + std::string(carpeta) + "/" + n + "-" + tam + ".png\n";
        };
        auto tap = [](float x, float y) {
            return "tap " + std::to_string(int(x)) + " " + std::to_string(int(y)) + "\nframes 2\n";
        };
        const float W = float(w), H = float(h);
        // The menu's play button hangs from the cover's anchor; the cards stand on the middle line.
        const float jugarX = w == 1280 ? 812 : 700, jugarY = w == 1280 ? 260 : 270;
        const float filaY0 = 130;  // the first list row's centre line
        const float botonX = W * 2 / 5 + (W * 3 / 5 - 10) - 20 - 0.5f * std::min(290.0f, (W * 3 / 5 - 10) * 0.34f);
        std::string s = "frames 10\n" + foto("menu") + tap(jugarX, jugarY) + foto("escenarios");
        s += tap(100 + 490 + 195, H / 2) + foto("compra-terror") + "back\nframes 5\n";
        s += tap(W - 50, H / 2) + foto("compra-proximos") + "back\nframes 5\n";
        s += tap(295, H / 2) + foto("escenarios-clasico");
        s += tap(W / 4, H - 125 + 48) + foto("tienda");
        const float tw = std::max(170.0f, float(w / 5 - 20));
        const float alto = (H - 82) / 2;
        const char* cats[] = {"cascos", "caras", "trajes", "naves", "especiales", "items"};
        for (int i = 0; i < 6; ++i) {
            const float cx = W * float(2 + i % 3) / 5 + W / 10;
            const float cy = 82 + alto * float(i / 3) + alto / 2;
            (void)tw;
            s += tap(cx, cy) + foto(std::string("tienda-") + cats[i]) + "back\nframes 5\n";
        }
        // Buy the second hat, then a special (the swap mode), and place it.
        s += tap(W * 2 / 5 + W / 10, 82 + alto / 2) + tap(botonX, filaY0 + 105) + foto("tienda-cascos-comprado");
        s += "back\nframes 5\n" + tap(W * 4 / 5 + W / 10, 82 + alto * 1.5f) + tap(botonX, filaY0 + 105 * 2) +
             foto("tienda-items-comprado");
        s += "back\nframes 5\n" + tap(W * 3 / 5 + W / 10, 82 + alto * 1.5f) + tap(botonX, filaY0 + 105 * 5);
        s += foto("tienda-swap") + "back\nframes 20\nback\nframes 5\nback\nframes 5\n" + foto("escenarios-vuelta");
        s += "back\nframes 20\n";
        s += "down 700 " + std::to_string(int(H / 2)) + "\nmove 500 " + std::to_string(int(H / 2)) + "\nframes 1\n";
        s += foto("escenarios-arrastre") + "up 500 " + std::to_string(int(H / 2)) + "\nframes 40\n";
        s += "quit\n";
        auto c = run.run(s, "--seed 7 --size " + tam);
        ASSERT_EQ(c.status, 0) << c.salida;

        // The terror stage bought: the celebration, then its crew.
        ShopRun terror("capturas-terror");
        terror.jugador(1000);
        const float cy = H / 2;
        const float precioY = w == 1280 ? 532 : 556;
        std::string t = "frames 10\n" + tap(jugarX, jugarY) + "frames 10\n" + tap(100 + 490 + 195, cy) + "frames 20\n" +
                        tap(W - 150 - 15 - 145, precioY) + "frames 3\n" + foto("desbloquea-giro") + foto("desbloquea") +
                        tap(W / 2, cy) + "frames 10\n" + foto("escenarios-abierto") + tap(100 + 490 + 195, cy) +
                        foto("escenarios-terror") + tap(W / 4, H - 125 + 48) + foto("tienda-terror") +
                        tap(W * 2 / 5 + W / 10, 82 + (H - 82) / 4) + foto("tienda-terror-cascos") +
                        "back\nframes 5\nback\nframes 20\n" + tap(W * 3 / 4, H - 125 + 48) + "frames 30\n" + foto("juego-terror") +
                        "quit\n";
        auto c2 = terror.run(t, "--seed 7 --size " + tam);
        ASSERT_EQ(c2.status, 0) << c2.salida;

        // From the results board into the shop and back into the same round: the next game flies
        // what was bought.
        if (w != 1280) continue;
        ShopRun tablero("capturas-tablero");
        tablero.jugador(1500);
        std::string lanz = "wait launch_start\nframes 2\ndown 640 360\nframes 6\nup 640 360\nframes 2\n"
                           "down 640 360\nframes 20\nup 640 360\n";
        std::string b = lanz + lanz + lanz + "wait launch_end\nframes 150\n";
        for (int i = 0; i < 6; ++i) b += "tap 640 360\nframes 20\n";
        b += "frames 80\n" + foto("tablero") + "tap 685 567\nframes 20\n" + tap(640, 241) + tap(botonX, filaY0 + 105 * 3) +
             "back\nframes 5\n" + tap(640, 560) + tap(botonX, filaY0 + 105) + foto("tablero-tienda") +
             "tap 1143 34\nframes 2\ndown 640 360\nframes 4\n" + foto("tablero-siguiente") + "quit\n";
        auto c3 = tablero.run(b, "--start clasico --seed 7 --max-frames 20000 --size " + tam);
        ASSERT_EQ(c3.status, 0) << c3.salida;
    }
}

} // namespace
