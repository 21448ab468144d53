#pragma once

#include "engine/display/Sprite.h"
#include "util/Settings.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
class AdExtension;
}

namespace volt {

class ControlTeclado;
class DataManager;
class VoltEscenario;

// The root display object and screen controller: owns every screen and the history of the
// screens shown, routes the back key to the top-most screen, starts and leaves games, pauses a
// game when the application goes to the background, and shows interstitial adverts.
//
// The children of MainGame are the visible stack: the last child is on top and receives the back
// key. Full screens replace the top child; overlays are added above it.
class MainGame : public engine::Sprite {
public:
    static MainGame* main;

    // What the command line asks of the game.
    struct Opciones {
        std::string dataDir;   // empty: the user's private data folder
        std::string lang;      // empty: the system's preferred languages
        std::string autoStart; // "clasico" / "terror": a game starts as soon as the menu is ready
        bool emptyField = false;
    };

    MainGame(engine::App& app, std::string mediaDir, Opciones opciones);
    ~MainGame() override;

    // Called each time the menu art has finished loading.
    void init();

    // Shows a screen by name: "jugar", "logros", "scores", "tienda", "salir", "opciones",
    // "creditos", "jugartienda"; anything else does nothing.
    void cambiaPantalla(const std::string& nombre);
    // Pops the top screen.
    void regresaPantalla();
    // Pushes an overlay above the current screen (exit question, options, credits, messages).
    void pushOverlay(engine::DisplayObjectPtr pantalla);

    void onRegresaMenu();
    void onCrearJuego();
    void onJuegoCreado();
    void onActualizaEspeciales();
    void onMusica();
    void onFX();
    // Shows the message screen with a text key's message (already looked up) and a picture name.
    void onError(const std::string& mensaje, const std::string& imagen = "error");
    void onCompraEscenario(const std::string& escenario);
    void onDesbloquea();
    void showAd();
    void onBackButton(int keyCode);
    // Start on a controller (the Pause key): pauses or resumes a game on screen.
    void onTeclaPausa();
    // The keyboard and controller helper (null before the services start).
    ControlTeclado* teclado() const { return teclado_.get(); }
    // What the keys choose buttons in: the top-most screen; in a running game (the pause overlay
    // showing only its button) the round controller below it.
    engine::DisplayObject* ambitoTeclado() const;

    // The services and state other parts reach through MainGame.main.
    VoltEscenario* juego() const { return juego_.get(); }
    DataManager* io() const { return io_.get(); }
    const std::string& escenarioActual() const { return escenarioActual_; }
    void setEscenarioActual(const std::string& e) { escenarioActual_ = e; }
    int adcounter() const { return adcounter_; }
    const std::vector<engine::DisplayObjectPtr>& historial() const { return historial_; }
    engine::App& app() { return app_; }
    // The product's settings (links, credit line, advert unit), read at start-up.
    const Settings& settings() const { return settings_; }

    // Headless runs: no pickups and no special are placed.
    bool emptyField() const { return opciones_.emptyField; }
    // The game in progress was started by --start: it has no tutorial, whatever the save says.
    bool sinTutorial() const { return sinTutorial_; }
    // Set when the game met an error it could not go on from (the process then exits with 1).
    static bool fatalError() { return fatal_; }
    static void setFatalError(const std::string& message);

private:
    void onMenu();
    // Shows a registered screen (RegistroPantallas): above the current one, or in its place.
    void muestraPantalla(const std::string& nombre);
    void onActiva();
    void onDesactiva();
    void logScreen(const engine::DisplayObjectPtr& screen, const char* what);
    void showTop();
    void escuchaTeclado();

    engine::App& app_;
    std::string mediaDir_;
    // Shared with the catalogue loader, which holds it weakly for the owned and equipped marks.
    std::shared_ptr<DataManager> io_;
    std::shared_ptr<VoltEscenario> juego_;
    engine::DisplayObjectPtr menu_, cargando_, pausa_;
    std::vector<engine::DisplayObjectPtr> historial_;
    // Full screens kept between showings, by name.
    std::map<std::string, engine::DisplayObjectPtr> completas_;
    std::unique_ptr<ControlTeclado> teclado_;
    engine::ListenerId teclaAbajo_ = 0, teclaArriba_ = 0; // the stage's key listeners
    std::string escenarioActual_ = "clasico";
    int adcounter_ = 3;
    Opciones opciones_;
    Settings settings_;
    bool servicesReady_ = false;
    bool sinTutorial_ = false;
    static bool fatal_;
};

// The interstitial cadence of the end of a game: counts the game, shows a ready advert from the
// third game on since the last one, and requests the next advert at the second.
void avanzaAnuncios(int& adcounter, engine::AdExtension& ads);

// The name a screen is logged under ("menu", "opciones" ...): its display name, or its type.
std::string nombrePantalla(const engine::DisplayObject& screen);

} // namespace volt
