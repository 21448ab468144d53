#pragma once

#include "voltTilin/VoltEscenario.h"
#include "voltEscenario/arte/TablaResultado.h"

#include "engine/events/TouchEvent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace volt {

class Nave;
class Gato;
class Flecha;
class ColaCaballo;
class Caballo;
class Movil;
class Campo;
class ControlFin;
class LetreroEspecial;
class LetreroMetros;
class TablaRound;
class VidasHolder;

// The round controller of the classic stage: the launch gestures, the kick, the flight with its
// camera, bounces and wrecks, the road of pickups, and the three launches of a game with the
// launch board after each, the end-of-game evaluation and the results board.
class VoltClasico : public VoltEscenario {
public:
    // The living classic controller (pickups and specials reach the controller through it).
    static VoltClasico* juego;

    static std::shared_ptr<VoltClasico> create();
    ~VoltClasico() override;

    void onArteComplete() override;
    void jugarTienda() override;
    void jugar() override;
    void onPausa() override;
    void finRound() override;
    void golpeEscenario() override;
    void dispose() override;
    // The pause overlay lies above the game and takes the back key: nothing to do here.
    void onBackButton() override {}

    // Launch states.
    enum Estado : std::int32_t { Apuntando = 0, Fuerza = 1, Vuelo = 2, Especial = 3, Fin = 4, EspecialIntro = 5 };

    // The flight step, once per frame in state 2 (public so the benchmarks can drive it).
    void onFrame();

    // Public state of the round (the HUD, pickups, specials and the end of game read it).
    double avance = 0;
    double avanceMetros = 0;
    double avanceAux = 0;
    double avanceDia = 0;
    double limiteDia = 50000;
    double rangoRepopular = 5000;
    double dx = 0, dy = 0;
    std::int32_t banestado = 0;
    double grados = 90;
    double fuerza = 0;
    bool bnavey = true;
    double dify = 0;
    std::int32_t vida = 1;
    bool bespecial = false;
    std::int32_t ichiles = 0, ielotes = 0, icactus = 0, inubes = 0, iovni = 0, itrebol = 0, itopgus = 0, ilucha = 0,
                 ivolt = 0;
    std::int32_t iesp = 0;
    bool blespecial = true;
    double ymax = 0;
    double disrebote = 0;
    std::vector<std::string> logrosNuevos;
    std::int32_t igolpe = 0, ygolpe = 0;
    // The message key of the launch board ("upsInclinacion", "frase3" ...).
    std::string mensaje;

    // Opens the shop from the results board; while empty the board hides its customise button.
    std::function<void()> abreTienda;

    const std::shared_ptr<Nave>& nave() const { return nave_; }
    const std::shared_ptr<Gato>& gato() const { return gato_; }
    const std::shared_ptr<Flecha>& flecha() const { return flecha_; }
    const std::shared_ptr<ColaCaballo>& cola() const { return cola_; }
    const std::shared_ptr<Caballo>& caballo() const { return caballo_; }
    const std::shared_ptr<engine::Sprite>& contenido() const { return contenido_; }
    const std::shared_ptr<engine::Sprite>& interfaz() const { return interfaz_; }
    // The kick has been computed and the horse has not struck yet.
    bool enPatada() const { return bpatada_; }
    Campo* campo() const { return campo_.get(); }
    const std::shared_ptr<VidasHolder>& vidas() const { return vidas_; }
    const std::shared_ptr<TablaRound>& tablaRound() const { return tablaRound_; }
    const std::shared_ptr<TablaResultado>& tablaResultado() const { return tablaResultado_; }
    // Null when the controller runs without the application's save store (benchmarks).
    ControlFin* controlFin() const { return controlFin_.get(); }

protected:
    VoltClasico();

private:
    // Which touch gesture the controller answers.
    enum class Toque { Ninguno, Inclinacion, Fuerza, Poder };
    // A per-frame handler of the controller: attached, and the frame count when it was attached
    // (a handler attached while a frame is being handled first runs on the next frame).
    struct Manejador {
        bool activo = false;
        std::uint64_t desde = 0;
    };

    void init();
    void reset();
    void adjunta(Manejador& m);
    void quita(Manejador& m) { m.activo = false; }
    bool corre(const Manejador& m) const { return m.activo && m.desde < cuadro_; }

    void onEnterFrame(double passedTime);
    void onTouch(engine::TouchEvent& e);
    void atiendeToque(engine::TouchPhase fase);
    void onCalculaInclinacion(engine::TouchPhase fase);
    void onFrameInclinacion();
    void onCalculaFuerza(engine::TouchPhase fase);
    void onFrameFuerza();
    void calculaTiroInicial();
    void finPatada();
    void tiroInicial();
    void onFrameGolpe();

    void movimientox();
    void movimientoy();
    bool estrella();
    void rebote();
    void centraNavey();
    void mueveNavey();
    void centraEscenay();
    void mueveEscenay();

    void fin(const std::string& tipo);
    void finAnima();
    void terminaJuego();
    void logJuego();
    TablaResultado::Entorno entornoTabla();

    std::shared_ptr<Nave> nave_;
    std::shared_ptr<Gato> gato_;
    std::shared_ptr<Flecha> flecha_;
    std::shared_ptr<ColaCaballo> cola_;
    std::shared_ptr<Caballo> caballo_;
    std::shared_ptr<engine::Sprite> contenido_;
    std::shared_ptr<engine::Sprite> interfaz_;
    std::shared_ptr<engine::DisplayObject> fondo_;
    std::shared_ptr<Movil> especial_;
    std::vector<engine::DisplayObject*> salientes_;
    std::unique_ptr<Campo> campo_;
    std::shared_ptr<LetreroMetros> letrero_;
    std::shared_ptr<LetreroEspecial> letreroEsp_;
    std::shared_ptr<VidasHolder> vidas_;
    std::shared_ptr<TablaRound> tablaRound_;
    std::shared_ptr<TablaResultado> tablaResultado_;
    std::unique_ptr<ControlFin> controlFin_;
    // The game's evaluation has started and its popups take the taps.
    bool enEvaluacion_ = false;

    Manejador mJuggler_, mInclinacion_, mFuerza_, mVuelo_;
    Toque toque_ = Toque::Ninguno;
    std::uint64_t cuadro_ = 0;
    bool bpatada_ = false;
    bool construido_ = false;
    engine::ListenerId naveFin_ = 0, gatoFin_ = 0, caballoFin_ = 0, golpeId_ = 0;
    std::string tipoFin_;
};

} // namespace volt
