#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/events/TouchEvent.h"
#include "voltEscenario/ContextoRonda.h"
#include "voltEscenario/Manejador.h"
#include "voltEscenario/Turbinas.h"
#include "voltEscenario/campo/Campo.h"
#include "voltEscenario/arte/TablaResultado.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

class BarraGasolina;
class Caballo;
class Campo;
class ColaCaballo;
class ControlFinBase;
class DataManager;
class EscenarioBase;
struct EscenarioContexto;
class Especial;
class Flecha;
class Gato;
class LetreroEspecial;
class LetreroMetros;
class Nave;
class Premio;
class TablaRound;
class VidasHolder;

// The round: what both stages share. It lives from the start of a game on a stage to the return
// to the menu and plays any number of games: the launch states and the two gestures, the kick, the
// flight step with its camera, scroll, bounces and wrecks, the day cycle and the metres, the field
// of pickups, the turbines, the special sign and the specials' activation, the end of a launch and
// of a game of three launches, the pause hooks and the screen shake.
//
// A stage controller (VoltClasico, VoltTerror) gives its pieces (scenery, vehicle, field, the
// end-of-game evaluation) and the few rules in which the stages differ, through the hooks below.
//
// Its constructor starts loading the stage art; when everything is built, and again whenever newly
// equipped specials have loaded, it dispatches "complete" on itself.
class VoltEscenario : public engine::Sprite, public PantallaBase {
public:
    ~VoltEscenario() override;

    // The round's tween clock: every animation, tween and delayed call of a game runs on it.
    static engine::Juggler& juggler();
    static const std::shared_ptr<engine::Juggler>& jugglerPtr();

    // The game is paused: per-frame animations of the round stand still. The pause overlay owns
    // the flag (Pausa::banpausa); this is the same flag under the name the round's pieces read.
    static bool& banpausa;

    // The living round controller, or null.
    static VoltEscenario* actual() { return actual_; }

    // Textures of the current stage: one by name from the whole store, and frame lists by prefix
    // from the stage atlas only (the common atlas holds stills whose names are prefixes of the
    // riders' clips). Without a stage atlas, frame lists come from the whole store.
    static std::shared_ptr<engine::Texture> textura(std::string_view name);
    static std::vector<std::shared_ptr<engine::Texture>> texturas(std::string_view prefix);
    // The stage whose atlas texturas() reads ("clasico", "terror").
    static void setEscenarioArte(std::string escenario) { escenarioArte_ = std::move(escenario); }

    // Launch states (banestado).
    enum Estado : std::int32_t { Apuntando = 0, Fuerza = 1, Vuelo = 2, Especial = 3, Fin = 4, EspecialIntro = 5 };

    // ---- lifecycle, called by the root controller, the boards and the pause overlay ----
    // The stage art has arrived: builds the round and equips the specials.
    virtual void onArteComplete();
    // The specials' loading progress; at 1 their atlases are set and "complete" is dispatched.
    void especialesComplete(double ratio);
    // Prepares a new game (three launches) and its first launch.
    virtual void jugar();
    // Starts a new game after the shop.
    virtual void jugarTienda();
    // The pause flag has changed.
    virtual void onPausa();
    // Whether a pause may start now: not while the results board is up.
    bool admitePausa() const;
    // The launch board has left the screen.
    void finRound();
    // Shakes the screen.
    void golpeEscenario();
    // Releases the children, the specials and the stage art, and empties the round's clock.
    virtual void dispose();
    // The pause overlay lies above the game and takes the back key: nothing to do here.
    void onBackButton() override {}

    // ---- specials ----
    // Builds the stage's equipped specials that are not loaded yet and loads their art (with the
    // loading screen); drops the ones no longer equipped.
    void initEspeciales();
    // The vehicle touched the placed special: the flight freezes and the special's intro starts.
    void introEspecial(Premio& especial);
    // Called by the special when its set piece starts: from the next frame on its bonus drives.
    void comienzaEspecial();
    // Called at the end of the special's outro: the flight resumes with the last step.
    void terminaEspecial();
    // Resets and removes the placed special and empties the set-piece layer.
    void resetEspecial();
    const std::vector<std::shared_ptr<volt::Especial>>& especiales() const { return especiales_; }
    // The stage's lifetime counters, which the specials count in too (null: none).
    Contadores* contadoresRonda() { return contadoresCampo(); }

    // The flight step, once per frame in state 2 (public so the benchmarks can drive it).
    void onFrame();
    // The special step, once per frame in state 3.
    void onFrameEspecial();

    // ---- public state of the round (the HUD, pickups, specials and the end of game read it) ----
    double limitepiso = 0;
    double centroy = 0;
    double origeny = 0;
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
    std::int32_t iesp = 0;
    bool blespecial = true;
    double ymax = 0;
    double disrebote = 0;
    std::int32_t igolpe = 0, ygolpe = 0;
    // The message key of the launch board ("upsInclinacion", "frase3" ...).
    std::string mensaje;

    // Opens the shop from the results board; while empty the board hides its customise button.
    std::function<void()> abreTienda;

    std::shared_ptr<EscenarioBase> escenario;
    std::shared_ptr<BarraGasolina> barraGas;
    std::shared_ptr<engine::Sprite> especialContent;

    const std::shared_ptr<Nave>& nave() const { return nave_; }
    const std::shared_ptr<Gato>& gato() const { return gato_; }
    const std::shared_ptr<Flecha>& flecha() const { return flecha_; }
    const std::shared_ptr<ColaCaballo>& cola() const { return cola_; }
    const std::shared_ptr<Caballo>& caballo() const { return caballo_; }
    const std::shared_ptr<engine::Sprite>& contenido() const { return contenido_; }
    const std::shared_ptr<engine::Sprite>& interfaz() const { return interfaz_; }
    const std::shared_ptr<LetreroEspecial>& letreroEsp() const { return letreroEsp_; }
    // The kick has been computed and the horse has not struck yet.
    bool enPatada() const { return bpatada_; }
    Campo* campo() const { return campo_.get(); }
    const Turbinas& turbinas() const { return turbinas_; }
    const std::shared_ptr<VidasHolder>& vidas() const { return vidas_; }
    const std::shared_ptr<TablaRound>& tablaRound() const { return tablaRound_; }
    const std::shared_ptr<TablaResultado>& tablaResultado() const { return tablaResultado_; }
    // The special running (or in its intro or outro), or null.
    volt::Especial* especialActivo() const { return activo_.get(); }

    // What the round hands down to its pieces.
    const std::shared_ptr<const ContextoRonda>& contexto() const { return contexto_; }

    // The stage's name ("clasico", "terror").
    virtual const char* nombreEscenario() const { return "clasico"; }
    // The save store's per-stage index (0 classic, 1 terror).
    virtual int indiceEscenario() const { return 0; }

protected:
    VoltEscenario();

    // ---- what a stage gives (the defaults are the classic stage's pieces without a save) ----
    virtual EtapaCampo etapaCampo() const { return EtapaCampo::Clasico; }
    virtual std::uint32_t colorFondo() const { return 0; }
    virtual std::shared_ptr<EscenarioBase> creaEscenario(const EscenarioContexto& ctx);
    virtual std::shared_ptr<Nave> creaNave();
    // Where the fuel gauge's frame sits in the bar.
    virtual float yBarraGas() const { return -168; }
    // The results board's tint.
    virtual std::uint32_t colorTabla() const;
    // The stage's lifetime counters that the field's pickups add to (null: none are counted).
    virtual Contadores* contadoresCampo() { return nullptr; }
    // Builds the stage's end-of-game evaluation on the save store and reads its counters.
    virtual void creaEvaluacion(DataManager& io) {}
    virtual ControlFinBase* evaluacion() const { return nullptr; }
    // Hands the game to the stage's evaluation (after the third launch).
    virtual void evaluaJuego(double s1, double s2, double s3) {}
    // {"...": ...} JSON objects of the game_end event.
    virtual std::string contadoresJson() const { return "{}"; }
    virtual std::string medidasJson() const { return "{}"; }

    // ---- where the stages differ (the base does what the classic stage does) ----
    // The first launch of a game is being prepared.
    virtual void alPrimerLanzamiento() {}
    // The vertical motion of a flight frame begins (the vehicle is in the air or leaving the ground).
    virtual void alMovimientoVertical() {}
    // True while what the vehicle carries prevents the nose-dive wreck.
    virtual bool evitaEstrella() const;
    // The vehicle has passed below the ground line and been mirrored above it: the bounce by what
    // it carries. Returns false when the bounce has ended there (no settle test follows).
    virtual bool contactoSuelo();
    // A touch fires the turbines.
    virtual void alEncenderTurbinas() {}
    // The special was caught: one more in the row of this launch, and the game is no longer
    // without specials.
    virtual void cuentaEspecial();
    // The launch has ended with a wreck or a stop of this kind.
    virtual void alChocar(const std::string& tipo) {}
    // The launch board has left: the stage records what it keeps per launch.
    virtual void alTerminarLanzamiento() {}
public:
    // The terror vehicle's slime slide has ended: the stage compares its length with the longest.
    virtual void finResbalonBaba() {}

protected:
    // The first games' tutorial (classic only): built with the round, its step 1 at every launch
    // start, 2 when the angle is fixed, 3 when the force is fixed by lifting the finger.
    virtual void creaTutorial() {}
    virtual void cambiaTutorial(int paso) {}

    // The shared sound calls of the round.
    static void playIngame(std::string_view s);
    static void playStopable(std::string_view s);
    static void stopStopable();
    static void playItem(std::string_view s);

    DataManager* io() const;

    std::shared_ptr<Nave> nave_;

private:
    std::shared_ptr<const ContextoRonda> contexto_;
    // Which touch gesture the controller answers.
    enum class Toque { Ninguno, Inclinacion, Fuerza, Poder };

    void init();
    void reset();
    void adjunta(Manejador& m) { m.adjunta(cuadro_); }
    bool corre(const Manejador& m) const { return m.corre(cuadro_); }

    void onEnterFrame(double passedTime);
    void onTouch(engine::TouchEvent& e);
    void atiendeToque(engine::TouchPhase fase);
    void onCalculaInclinacion(engine::TouchPhase fase);
    void onFrameInclinacion();
    void onCalculaFuerza(engine::TouchPhase fase);
    void onFrameFuerza();
    void onPoder(engine::TouchPhase fase);
    void calculaTiroInicial();
    void finPatada();
    void tiroInicial();
    void onFrameGolpe();

    void desplazaX();
    void movimientoy();
    bool estrella();
    void rebote();
    void centraNavey();
    void mueveNavey();
    void centraEscenay();
    void mueveEscenay();
    void outroEspecial();

    void fin(const std::string& tipo);
    void finAnima();
    void terminaJuego();
    void logJuego();
    TablaResultado::Entorno entornoTabla();

    std::shared_ptr<Gato> gato_;
    std::shared_ptr<Flecha> flecha_;
    std::shared_ptr<ColaCaballo> cola_;
    std::shared_ptr<Caballo> caballo_;
    std::shared_ptr<engine::Sprite> contenido_;
    std::shared_ptr<engine::Sprite> interfaz_;
    std::shared_ptr<engine::DisplayObject> fondo_;
    std::unique_ptr<Campo> campo_;
    std::shared_ptr<LetreroMetros> letrero_;
    std::shared_ptr<LetreroEspecial> letreroEsp_;
    std::shared_ptr<VidasHolder> vidas_;
    std::shared_ptr<TablaRound> tablaRound_;
    std::shared_ptr<TablaResultado> tablaResultado_;
    std::vector<std::shared_ptr<volt::Especial>> especiales_;
    std::shared_ptr<volt::Especial> activo_;
    Turbinas turbinas_;
    // The game's evaluation has started and its popups take the taps.
    bool enEvaluacion_ = false;

    Manejador mJuggler_, mInclinacion_, mFuerza_, mVuelo_, mEspecial_;
    // The gesture whose per-frame step was running when the pause came: it goes on afterwards.
    bool inclinabaAlPausar_ = false, cargabaAlPausar_ = false;
    Toque toque_ = Toque::Ninguno;
    std::uint64_t cuadro_ = 0;
    // Frames the running special has driven, for its end event.
    std::int32_t framesEspecial_ = 0;
    bool bpatada_ = false;
    bool construido_ = false;
    engine::ListenerId naveFin_ = 0, gatoFin_ = 0, caballoFin_ = 0, golpeId_ = 0;

    static VoltEscenario* actual_;
    static std::string escenarioArte_;
};

} // namespace volt
