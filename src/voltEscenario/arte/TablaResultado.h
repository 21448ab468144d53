#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "voltClasico/interfaz/SecuenciaLogros.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace volt {

class Boton;
class DataManager;
class MonedasLogroFin;
class TablaScoreResultado;
class Ventana;
namespace displayUtil {
class Logro;
}

// The board that closes a game: the three launches with their coins, the total counting up, the
// level title and picture, the coin balance, the stage's best six scores with the new one marked,
// and a trophy with a burst of stars when the total entered the table. It records the game in the
// save store. Built once per round controller and shown at the end of every game; it also draws
// the achievement popups that come before it.
//
// Origin at the centre of the board; it falls in from above the screen and rises out again.
class TablaResultado : public engine::Sprite {
public:
    static constexpr std::uint32_t kColor = 0xB38801;
    static constexpr std::uint32_t kColorTerror = 0x805E01;
    static constexpr float kAnchoVentana = 750, kAltoVentana = 550;
    // The window plus the column of score rows at its right.
    static constexpr float kAncho = 1000, kAlto = 550;
    static constexpr int kFilas = 6;
    static constexpr float kEntreFilas = 90, kEntreBotones = 135;
    static constexpr float kImagenNivel = 256;
    static constexpr std::uint32_t kSombra = 0x3A2206;

    // What a finished game came to, once recorded.
    struct Registro {
        std::string escenario;  // "clasico" or "terror"
        double s1 = 0, s2 = 0, s3 = 0;
        double total = 0;
        int nivel = 1;
        int place = 0;      // 1-based place in the stage's table, 0 when it did not enter
        double coins = 0;   // distance coins of the game
        double monedas = 0; // the balance afterwards
    };

    // What the board asks of the round controller and the application. Every field may be left
    // empty; the defaults go to the living round controller and MainGame::main.
    struct Entorno {
        // Where the board, the popups and the stars go: the round controller.
        std::weak_ptr<engine::DisplayObjectContainer> contenedor;
        // The round's tween clock.
        std::shared_ptr<engine::Juggler> juggler;
        // The save store (not owned; it outlives every board).
        DataManager* io = nullptr;
        std::function<std::string()> escenario;
        std::function<void()> showAd;
        // The restart button: the round controller's jugar.
        std::function<void()> jugar;
        // The menu button: MainGame's onRegresaMenu by default.
        std::function<void()> menu;
        // The customise button; while empty the button is hidden.
        std::function<void()> tienda;
        // The game has been recorded (the round controller logs it).
        std::function<void(const Registro&)> onRegistrado;
        // Where the round's scores stand on screen (stage space), which the board must leave
        // visible; empty: nothing to keep clear.
        std::function<engine::Rectangle()> zonaHud;
    };

    // Where the board stands once it has fallen in: its scale and the stage y of its centre.
    struct Colocacion {
        float escala = 1;
        float centroY = 0;
    };
    // Centred on the screen, fitted to it; when that would cover the scores, below them, scaled
    // down to the height left if need be.
    static Colocacion coloca(float anchoPantalla, float altoPantalla, const engine::Rectangle& hud);
    static constexpr float kMargenHud = 8;
    // The trophy group's resting place (board space, origin at the centre): over the level
    // picture, with its caption clear of the buttons, the rows and the score column.
    static constexpr float kTrofeoX = 84, kTrofeoY = -42;
    static constexpr float kAnchoLeyenda = 260, kAltoLeyenda = 56;

    static std::shared_ptr<TablaResultado> create(std::uint32_t color = kColor);
    static std::shared_ptr<TablaResultado> create(std::uint32_t color, Entorno entorno);
    TablaResultado(std::uint32_t color, Entorno entorno);
    ~TablaResultado() override;

    void setEntorno(Entorno entorno);

    // Shows the board for a game of three launches (whole metres) and records it.
    void terminaJuego(double s1, double s2, double s3);
    // Restart: the board rises away while the next game starts at once.
    void onReiniciar();
    void onMenu();
    void onPersonalizar();

    // The drawing side of the achievement popups, for the evaluator (ControlFinBase::setVista).
    SecuenciaLogros::Vista vistaLogros();
    void muestraLogro(const SecuenciaLogros::Popup& popup);
    void quitaLogro();

    // The trophy and the star burst of a place (nothing for 0).
    void muestraTrofeo(int lugar);

    // The rules of the board.
    static double monedasLanzamiento(double metros);
    static std::string claveNivel(const std::string& escenario, int nivel);
    static std::string rutaNivel(const std::string& escenario, int nivel);
    struct Estrellas {
        int cantidad;
        double fuerza;
    };
    static Estrellas estrellasDe(int lugar);
    // A distance as the board writes it: whole numbers without decimals.
    static std::string numero(double v);

    // The animated total.
    double totalAux = 0;

    const Registro& registro() const { return registro_; }
    const engine::TextFieldPtr& nivel() const { return nivel_; }
    const engine::TextFieldPtr& intento(int i) const { return intentos_[i]; }
    const engine::TextFieldPtr& monedasIntento(int i) const { return monedas_[i]; }
    const engine::TextFieldPtr& total() const { return total_; }
    const engine::TextFieldPtr& totalm() const { return totalm_; }
    const engine::TextFieldPtr& totalmonedas() const { return totalmonedas_; }
    const engine::ImagePtr& imgNivel() const { return imgNivel_; }
    const std::shared_ptr<TablaScoreResultado>& score(int i) const { return scores_[i]; }
    const std::shared_ptr<engine::Sprite>& trofeo() const { return trofeo_; }
    const std::shared_ptr<Boton>& bmenu() const { return bmenu_; }
    const std::shared_ptr<Boton>& bpersonalizar() const { return bpersonalizar_; }
    const std::shared_ptr<Boton>& breiniciar() const { return breiniciar_; }
    const std::shared_ptr<displayUtil::Logro>& logro() const { return logro_; }
    const std::shared_ptr<MonedasLogroFin>& monedasLogro() const { return monedasLogro_; }
    // Between terminaJuego and a restart or the menu.
    bool mostrada() const { return mostrada_; }

private:
    void construye(std::uint32_t color);
    engine::DisplayObjectContainer* contenedor() const;
    engine::Juggler& reloj() const;
    DataManager* io() const;
    std::string escenario() const;
    void cargaImagenNivel(const std::string& escenario, int k);
    void detieneConteo();
    Colocacion colocacion() const;

    Entorno entorno_;
    Registro registro_;
    std::shared_ptr<engine::Sprite> panel_;
    engine::TextFieldPtr nivel_, total_, totalm_, totalmonedas_;
    std::array<engine::TextFieldPtr, 3> intentos_, monedas_;
    engine::ImagePtr imgNivel_;
    std::array<std::shared_ptr<TablaScoreResultado>, kFilas> scores_;
    std::shared_ptr<Boton> bmenu_, bpersonalizar_, breiniciar_;
    std::shared_ptr<engine::Sprite> trofeo_;
    std::shared_ptr<displayUtil::Logro> logro_;
    std::shared_ptr<MonedasLogroFin> monedasLogro_;
    // Each level picture load carries the game it was asked for; a late one of an earlier game is dropped.
    std::uint64_t cargaNivel_ = 0;
    bool mostrada_ = false;
    // Key of the delayed star burst on the round's clock.
    const int claveEstrellas_ = 0;
};

} // namespace volt
