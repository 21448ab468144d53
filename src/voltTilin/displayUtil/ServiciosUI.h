#pragma once

#include <functional>
#include <string>

namespace volt {

class DataManager;

// What the widgets and menu screens ask of the rest of the game: the interface click, the screen
// controller's navigation, the sound switches, opening an address and quitting. By default every
// call goes to MainGame::main, the sound manager and the platform; tests install their own
// handlers to watch the calls without a running controller.
class ServiciosUI {
public:
    struct Ganchos {
        std::function<void(const std::string& id)> playInterfaz;
        std::function<void(const std::string& nombre)> cambiaPantalla;
        std::function<void()> regresaPantalla;
        std::function<void()> onMusica;
        std::function<void()> onFX;
        // True while that sound is muted.
        std::function<bool()> isMusicaActivo;
        std::function<bool()> isFXActivo;
        std::function<void(const std::string& direccion)> abreDireccion;
        std::function<void()> salir;
        // The save store (may be null), the current stage and the controller's game and overlays.
        std::function<DataManager*()> io;
        std::function<std::string()> escenarioActual;
        std::function<void(const std::string& escenario)> setEscenarioActual;
        std::function<void()> onCrearJuego;
        std::function<void(const std::string& escenario)> onCompraEscenario;
        std::function<void()> onDesbloquea;
        std::function<void(const std::string& mensaje, const std::string& imagen)> onError;
    };

    // Replaces the handlers; an empty handler falls back to the default for that call.
    static void setGanchos(Ganchos ganchos);
    static void restablece();

    static void playInterfaz(const std::string& id);
    static void cambiaPantalla(const std::string& nombre);
    static void regresaPantalla();
    static void onMusica();
    static void onFX();
    static bool isMusicaActivo();
    static bool isFXActivo();
    static void abreDireccion(const std::string& direccion);
    static void salir();
    static DataManager* io();
    static std::string escenarioActual();
    static void setEscenarioActual(const std::string& escenario);
    static void onCrearJuego();
    static void onCompraEscenario(const std::string& escenario);
    static void onDesbloquea();
    // The message screen with a text already looked up and a picture name.
    static void onError(const std::string& mensaje, const std::string& imagen);

private:
    static Ganchos& ganchos();
};

} // namespace volt
