/*
 * Runs one round of a stage, frame by frame and touch by touch, from aiming to the results board.
 * A launch goes through the states in banestado: aim, force, kick, flight, perhaps a special, then
 * fin(), finAnima(), the round board and finRound(), which starts the next launch or ends the
 * game. The movers say which step functions run each frame, and toque_ says which gesture a touch
 * feeds; pausing takes both away and rebuilds them from banestado. onArteComplete() must have
 * built the round before jugar() has any effect.
 */
#include "voltTilin/VoltEscenario.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/Interpolation.h"
#include "engine/display/Quad.h"
#include "engine/events/EnterFrameEvent.h"
#include "moviles/Especial.h"
#include "sonido/SoundManager.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "util/Random.h"
#include "util/UtilEspecial.h"
#include "voltClasico/arte/EscenarioClasico.h"
#include "voltClasico/interfaz/ControlFinBase.h"
#include "voltEscenario/FinRonda.h"
#include "voltEscenario/arte/BarraGasolina.h"
#include "voltEscenario/arte/Caballo.h"
#include "voltEscenario/arte/ColaCaballo.h"
#include "voltEscenario/arte/EscenarioBase.h"
#include "voltEscenario/arte/EscenarioContexto.h"
#include "voltEscenario/arte/Flecha.h"
#include "voltEscenario/arte/Gato.h"
#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltEscenario/arte/LetreroMetros.h"
#include "voltEscenario/arte/Nave.h"
#include "voltEscenario/arte/TablaRound.h"
#include "voltEscenario/arte/VidasHolder.h"
#include "voltEscenario/campo/Campo.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/pantallas/Pausa.h"

#include <algorithm>
#include <cmath>

namespace volt {

// A reference to the pause screen's own flag, not a copy: a write through either name is seen by
// both, as when dispose() clears it.
bool& VoltEscenario::banpausa = Pausa::banpausa;
VoltEscenario* VoltEscenario::actual_ = nullptr;
// Joined with VoltMain::hd this names the atlas that texturas() searches first.
std::string VoltEscenario::escenarioArte_ = "clasico";

namespace {
constexpr double kPi = 3.141592653589793;
// The controller's y on the successive frames of a screen shake.
constexpr int kGolpe[] = {6, -6, 6, -6, 6, -4, 4, -4, 4, -4, -2, 2, -2, 2, -2, -1, 1, -1, 1, 0};
// Twenty frames. golpeEscenario() loads this count into igolpe, so adding or removing entries in
// the table changes the length of the shake with nothing else to edit.
constexpr int kFramesGolpe = int(sizeof(kGolpe) / sizeof(kGolpe[0]));
} // namespace

// ---- class-wide services ----

const std::shared_ptr<engine::Juggler>& VoltEscenario::jugglerPtr() {
    // One clock for the whole class, made at first use and kept for the whole run. It outlives
    // each controller, so a round that ends has to empty it itself (see dispose()).
    static auto clock = std::make_shared<engine::Juggler>();
    return clock;
}

engine::Juggler& VoltEscenario::juggler() { return *jugglerPtr(); }

std::shared_ptr<engine::Texture> VoltEscenario::textura(std::string_view name) {
    // Without loaded assets the result is null rather than an error, so callers must cope with a
    // missing texture.
    if (!Arte::hasAssets()) return nullptr;
    return Arte::assets().getTexture(name);
}

std::vector<std::shared_ptr<engine::Texture>> VoltEscenario::texturas(std::string_view prefix) {
    std::vector<std::shared_ptr<engine::Texture>> out;
    if (!Arte::hasAssets()) return out;
    auto& a = Arte::assets();
    if (auto atlas = a.getTextureAtlas(escenarioArte_ + VoltMain::hd)) atlas->getTextures(prefix, out);
    // The whole store is searched only when the stage's atlas gave nothing, so the frames of the
    // two sources never mix in one list.
    if (out.empty()) a.getTextures(prefix, out);
    return out;
}

void VoltEscenario::playIngame(std::string_view s) {
    // SM is empty while there is no sound manager; this call and the ones below then do nothing.
    if (auto* sm = SoundManager::SM.get()) sm->playIngame(s);
}
void VoltEscenario::playStopable(std::string_view s) {
    if (auto* sm = SoundManager::SM.get()) sm->playIngameStopable(s);
}
void VoltEscenario::stopStopable() {
    if (auto* sm = SoundManager::SM.get()) sm->stopIngameStopable();
}
void VoltEscenario::playItem(std::string_view s) {
    if (auto* sm = SoundManager::SM.get()) sm->playItem(s);
}

std::shared_ptr<EscenarioBase> VoltEscenario::creaEscenario(const EscenarioContexto& ctx) {
    return EscenarioClasico::create(ctx);
}
std::shared_ptr<Nave> VoltEscenario::creaNave() { return Nave::create(centroy, contexto_); }
std::uint32_t VoltEscenario::colorTabla() const { return TablaResultado::kColor; }

// Null when there is no root controller. Callers then fall back to the default loadout and
// specials, and no evaluation is created.
DataManager* VoltEscenario::io() const { return MainGame::main ? MainGame::main->io() : nullptr; }

// ---- construction ----

VoltEscenario::VoltEscenario() {
    actual_ = this;
    addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event& e) {
        onEnterFrame(static_cast<engine::EnterFrameEvent&>(e).passedTime());
    });
    addEventListener(engine::Event::TOUCH, [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

VoltEscenario::~VoltEscenario() {
    // A newer controller may have taken actual_ before this one is destroyed; only the controller
    // still registered clears it.
    if (actual_ == this) actual_ = nullptr;
}

// init() has to come first: initEspeciales() hands out contexto_ and fills campo_, which init()
// creates. This work also needs sharedThis(), which is of no use inside a constructor.
void VoltEscenario::onArteComplete() {
    UtilEspecial::initFade();
    init();
    adjunta(mJuggler_);
    // Ends with "complete" once the equipped specials' art has loaded.
    initEspeciales();
}

void VoltEscenario::init() {
    const double W = VoltMain::screenWidth, H = VoltMain::screenHeight;
    // The round's layers, the scenery and the set pieces shown from launch to launch, the board,
    // the message: room made now, so that adding them in the frame loop allocates nothing.
    reserveChildren(32);
    mensaje.reserve(64);
    fondo_ = engine::Quad::create(float(W), float(H), colorFondo());
    addChild(fondo_);
    contenido_ = engine::Sprite::create();
    // The field's pickups live in the content layer too (some thirty at a time).
    contenido_->reserveChildren(256);
    contenido_->setTouchable(false);
    addChild(contenido_);

    // centroy is the height above which the craft stays put and the world scrolls instead;
    // limitepiso is the ground line. y grows downwards: with a height of 320 they are 160 and 270.
    centroy = std::floor(H / 2);
    limitepiso = H - 50;

    auto ctxRonda = std::make_shared<ContextoRonda>();
    ctxRonda->ronda = this;
    ctxRonda->io = io();
    ctxRonda->juggler = jugglerPtr();
    // The address of the shared flag, so that whoever holds the context reads the current pause
    // state without being told of changes.
    ctxRonda->pausa = &banpausa;
    ctxRonda->escenario = indiceEscenario();
    contexto_ = ctxRonda;

    EscenarioContexto ctx;
    ctx.ancho = float(W);
    ctx.alto = float(H);
    ctx.scaleFactor = VoltMain::scaleFactor;
    ctx.textura = [](std::string_view n) { return VoltEscenario::textura(n); };
    ctx.texturas = [](std::string_view p) { return VoltEscenario::texturas(p); };
    ctx.juggler = jugglerPtr();
    ctx.aleatorio = [] { return Random::random(); };
    if (Arte::hasAssets()) ctx.rutaEspacio = Arte::mediaDir() + "/clasico/espacio.png";
    escenario = creaEscenario(ctx);
    contenido_->addChild(escenario);

    // The round's tweens and delayed calls come from the clock's pools from the first one on.
    juggler().fillPools();
    nave_ = creaNave();
    nave_->reserveListeners(8);
    nave_->setX(160);
    nave_->setPosY(limitepiso);
    contenido_->addChild(nave_);

    gato_ = Gato::create(limitepiso - centroy);
    flecha_ = Flecha::create();
    cola_ = ColaCaballo::create();
    caballo_ = Caballo::create();

    interfaz_ = engine::Sprite::create();
    // The screen shake listens on it while it shakes.
    interfaz_->reserveListeners(4);
    barraGas = BarraGasolina::create(yBarraGas());
    barraGas->setY(200 + barraGas->height() / 2);
    interfaz_->addChild(barraGas);
    letreroEsp_ = LetreroEspecial::create();
    interfaz_->addChild(letreroEsp_);
    vidas_ = VidasHolder::create();
    interfaz_->addChild(vidas_);
    especialContent = engine::Sprite::create();
    especialContent->reserveChildren(64); // a special's card, its set piece and the white fades
    contenido_->addChild(interfaz_);
    creaTutorial();

    // Callbacks stored in pieces that the controller owns hold it weakly. A strong pointer would
    // close a cycle, and the controller would never be destroyed.
    std::weak_ptr<VoltEscenario> self = std::static_pointer_cast<VoltEscenario>(sharedThis());
    tablaRound_ = TablaRound::create(centroy);
    tablaRound_->setAlTerminar([self] {
        if (auto j = self.lock()) j->finRound();
    });
    letrero_ = LetreroMetros::create();

    campo_ = std::make_unique<Campo>(etapaCampo(),
                                     Campo::Capas{contenido_, nave_, especialContent, interfaz_, letreroEsp_},
                                     contadoresCampo(), limitepiso, centroy);
    campo_->vacio = MainGame::main && MainGame::main->emptyField();
    campo_->onEspecial = [this](Premio& p) { introEspecial(p); };

    tablaResultado_ = TablaResultado::create(colorTabla(), entornoTabla());
    // Without a save store this block is skipped; terminaJuego() relies on evaluacion() being null
    // in that case.
    if (DataManager* d = io()) {
        creaEvaluacion(*d);
        if (ControlFinBase* cf = evaluacion()) {
            cf->setVista(tablaResultado_->vistaLogros());
            cf->setOnTermina([self](double s1, double s2, double s3) {
                auto j = self.lock();
                if (!j) return;
                // Cleared before the board takes over, so that touches ending on the board no
                // longer advance the popups.
                j->enEvaluacion_ = false;
                j->tablaResultado_->terminaJuego(s1, s2, s3);
            });
        }
    }
    // Until this is set jugar() returns at once, since the pieces it resets do not exist yet.
    construido_ = true;
}

// Collects what the results board needs from the round as callbacks, so the board never handles
// the controller directly. init() builds one set and terminaJuego() replaces it.
TablaResultado::Entorno VoltEscenario::entornoTabla() {
    std::weak_ptr<VoltEscenario> self = std::static_pointer_cast<VoltEscenario>(sharedThis());
    TablaResultado::Entorno e;
    e.contenedor = self;
    e.juggler = jugglerPtr();
    e.io = io();
    e.escenario = [nombre = std::string(nombreEscenario())] { return nombre; };
    e.jugar = [self] {
        if (auto j = self.lock()) j->jugar();
    };
    // The entry stays empty when there is no shop to open. The callback checks abreTienda again
    // because it may have changed between building the set and the call.
    if (abreTienda)
        e.tienda = [self] {
            if (auto j = self.lock(); j && j->abreTienda) j->abreTienda();
        };
    e.showAd = [] {
        if (MainGame::main) MainGame::main->showAd();
    };
    e.menu = [] {
        if (MainGame::main) MainGame::main->onRegresaMenu();
    };
    e.onRegistrado = [self](const TablaResultado::Registro&) {
        if (auto j = self.lock()) j->logJuego();
    };
    e.zonaHud = [self] {
        auto j = self.lock();
        // With the controller gone or no lives display, the occupied area is an empty rectangle.
        return j && j->vidas_ ? j->vidas_->zonaOcupada() : engine::Rectangle{};
    };
    return e;
}

// ---- games and launches ----

void VoltEscenario::jugar() {
    // Starts a whole game, not just a launch: clears what lasts from launch to launch, brings the
    // equipped vehicle, specials and pickups up to date, then lets reset() set up the first
    // launch. The equipment must come before reset(), which populates the field from it.
    if (!construido_) return;
    // A new game from the results board (or the pause overlay over it): the board rises away
    // while the game starts, and comes back here through its restart.
    if (tablaResultado_->mostrada()) {
        tablaResultado_->onReiniciar();
        return;
    }
    // A game abandoned during its popups records nothing more.
    enEvaluacion_ = false;
    tablaResultado_->quitaLogro();
    // The board may still be rising away: the touches of the new game go past it.
    tablaResultado_->setTouchable(false);
    // Launches are numbered from 1, and reset() takes the value 1 as the sign to rebuild the
    // field.
    vida = 1;
    // Counts distance over the whole game. It is cleared here and not in reset(), because the
    // field stays where it is between launches while avance starts again from 0.
    avanceAux = 0;
    avanceDia = 0;
    vidas_->reset();
    bespecial = false;
    // True while the craft itself moves up and down, false while it is held and the world scrolls;
    // origeny is how far the world has scrolled, 0 at ground level.
    bnavey = true;
    dify = 0;
    origeny = 0;
    nave_->initTrajes();
    initEspeciales();
    DataManager* d = io();
    const Equipo eq = d ? d->equipoDe(indiceEscenario())
                         : (indiceEscenario() == 0 ? Equipo::clasicoPorDefecto() : Equipo::terrorPorDefecto());
    campo_->initItems(eq.nave, eq.item);
    reset();
}

void VoltEscenario::jugarTienda() {
    // Back from the shop opened on the results board: the board's restart.
    if (tablaResultado_ && tablaResultado_->mostrada()) tablaResultado_->onReiniciar();
    else jugar();
}

// Sets up one launch. finRound() calls it between the launches of a game and jugar() at the start
// of one; the field, the special and the scenery are renewed only in the second case.
void VoltEscenario::reset() {
    // A new launch puts everything back at once: drawn at the new places, nothing slides there.
    engine::Interpolation::cut();
    auto& j = juggler();
    // Tweens and delayed calls left by the last launch would otherwise fire during the new one.
    j.removeTweens(this);
    j.removeDelayedCalls(this);
    setY(0);
    inclinabaAlPausar_ = cargabaAlPausar_ = false;
    if (vida == 1) {
        escenario->reset();
        blespecial = true;
        alPrimerLanzamiento();
        campo_->repopularReset();
        campo_->repopular(Campo::kPrimerLote, origeny);
        // The old special is taken off the field before a new one is placed; the other way round
        // would remove the one just placed.
        resetEspecial();
        campo_->repopularEspecial(origeny);
    }
    tablaRound_->reset();
    banestado = Apuntando;
    SoundManager::stopAll();
    barraGas->reset();
    turbinas_.reset();

    cola_->setX(0);
    cola_->reset();
    cola_->setVisible(false);
    caballo_->setX(0);
    caballo_->reset();
    gato_->setPosition(160, float(limitepiso));
    gato_->yor = limitepiso;
    gato_->reset();
    flecha_->setPosition(75, float(limitepiso));
    flecha_->yor = limitepiso;
    flecha_->reset();
    for (const auto& p : {std::static_pointer_cast<engine::DisplayObject>(cola_), std::static_pointer_cast<engine::DisplayObject>(caballo_),
                          std::static_pointer_cast<engine::DisplayObject>(gato_), std::static_pointer_cast<engine::DisplayObject>(flecha_)})
        contenido_->addChild(p);
    // The distance sign at the launch point shows the game's metres so far.
    letrero_->setPosition(270, float(limitepiso));
    letrero_->yor = limitepiso;
    letrero_->setMetros(vidas_->total());
    contenido_->addChild(letrero_);
    // Added after the set pieces and the sign, with the HUD last, so that the craft is drawn over
    // them and the HUD over everything in this layer.
    contenido_->addChild(nave_);
    contenido_->addChild(interfaz_);
    cambiaTutorial(1);
    vidas_->setScore(std::string_view("0"));

    avance = 0;
    avanceMetros = 0;
    nave_->reset();
    // 90 also means that the jack has not moved: onCalculaInclinacion() ignores a release while
    // the angle still has this value.
    grados = 90;
    fuerza = 0;
    iesp = 0;
    ymax = 0;
    disrebote = 0;
    dx = dy = 0;
    escenario->resetSombra();

    // bpatada_ is true only between the release of the force and the strike. Clearing it along
    // with the movers leaves the launch waiting for a touch, with only the clock running.
    bpatada_ = false;
    mInclinacion_.quita();
    mFuerza_.quita();
    mVuelo_.quita();
    mEspecial_.quita();
    toque_ = Toque::Inclinacion;
    EventLog::log("launch_start", {{"stage", nombreEscenario()}, {"vida", vida}, {"friccionx", nave_->friccionx}});
}

// The order is fixed: the clock goes first, so tweens and delayed calls due in this frame have
// already run when the gesture or flight step reads their results. Only the clock uses the elapsed
// time; the other steps advance by a fixed amount per call, so their speed follows the frame rate.
void VoltEscenario::onEnterFrame(double passedTime) {
    ++cuadro_;
    if (corre(mJuggler_)) juggler().advanceTime(passedTime);
    if (corre(mInclinacion_)) onFrameInclinacion();
    if (corre(mFuerza_)) onFrameFuerza();
    if (corre(mVuelo_)) onFrame();
    if (corre(mEspecial_)) onFrameEspecial();
    // The fuel bar's drain and refill come after the round's own step.
    if (nave_ && !banpausa) turbinas_.paso(*nave_, dx, dy, cuadro_);
}

void VoltEscenario::onTouch(engine::TouchEvent& e) {
    const engine::Touch* t = e.getTouch(this);
    // Only the start and the end of a touch count; a moving finger changes nothing. During the
    // evaluation toque_ is Ninguno, because fin() set it, so the same release cannot also act as a
    // gesture.
    if (t && (t->phase == engine::TouchPhase::Began || t->phase == engine::TouchPhase::Ended)) atiendeToque(t->phase);
    // The end of a touch anywhere takes the achievement popup on screen away.
    if (t && t->phase == engine::TouchPhase::Ended && enEvaluacion_)
        if (ControlFinBase* cf = evaluacion()) cf->avanza();
}

void VoltEscenario::atiendeToque(engine::TouchPhase fase) {
    switch (toque_) {
    case Toque::Inclinacion: onCalculaInclinacion(fase); break;
    case Toque::Fuerza: onCalculaFuerza(fase); break;
    case Toque::Poder: onPoder(fase); break;
    case Toque::Ninguno: break;
    }
}

// ---- aiming ----

void VoltEscenario::onCalculaInclinacion(engine::TouchPhase fase) {
    // A touch held down raises the jack and its release fixes the angle. Handing toque_ over to
    // Fuerza makes the next touch fill the force instead.
    if (fase == engine::TouchPhase::Began) {
        playStopable("gato");
        adjunta(mInclinacion_);
    } else if (fase == engine::TouchPhase::Ended) {
        // A release before the first step fixes nothing; a step already running goes on.
        if (grados == 90) return;
        stopStopable();
        playIngame("relincho");
        mInclinacion_.quita();
        toque_ = Toque::Fuerza;
        banestado = Fuerza;
        cambiaTutorial(2);
        cola_->setY(nave_->y());
        cola_->yor = nave_->posY();
        caballo_->setY(nave_->y());
        caballo_->yor = nave_->posY();
        cola_->setVisible(true);
        cola_->salir();
    }
}

void VoltEscenario::onFrameInclinacion() {
    // Twenty steps lead from 90 to -90 degrees while the craft climbs from the ground to centroy,
    // a twentieth each time. After 10 steps the angle is 0, after 15 it is -45. Negative angles
    // kick upwards because y grows downwards.
    grados -= 9;
    nave_->setPosY(nave_->posY() - (limitepiso - centroy) / 20);
    escenario->mueveSombra(nave_->posY() - centroy);
    gato_->anima(limitepiso - nave_->posY());
    flecha_->setInclinacion(grados);
    if (grados <= -90) {
        playIngame("gatoFuerza");
        // Reaching -90 without a release loses the launch. The listener is in place before
        // explota() starts the animation, so its end cannot be missed; finAnima() then shows the
        // board.
        gatoFin_ = gato_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finAnima(); });
        fin("elevacion");
        gato_->explota();
        nave_->finInclinacion();
        flecha_->finInclinacion();
        golpeEscenario();
    }
}

// ---- force and kick ----

void VoltEscenario::onCalculaFuerza(engine::TouchPhase fase) {
    if (fase == engine::TouchPhase::Began) {
        playStopable("poder");
        cola_->jalar();
        nave_->jalar();
        adjunta(mFuerza_);
    } else if (fase == engine::TouchPhase::Ended) {
        // A release before the first force step leaves fuerza at 0. The kick then gives no speed,
        // but the jack has lifted the craft by at least one step, so the flight begins as a plain
        // fall.
        stopStopable();
        mFuerza_.quita();
        toque_ = Toque::Ninguno;
        cambiaTutorial(3);
        calculaTiroInicial();
    }
}

void VoltEscenario::onFrameFuerza() {
    fuerza += 5;
    flecha_->setFuerza(fuerza);
    // Exactly 100 is still a good force, reached after 20 steps; step 21 makes 105 and the launch
    // is lost. fin() sets toque_ to Ninguno, so the late release of the finger does not kick.
    if (fuerza > 100) {
        stopStopable();
        playIngame("patadaFuerza");
        flecha_->explota();
        cola_->reposo();
        caballoFin_ = caballo_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finPatada(); });
        caballo_->patada();
        fin("poder");
    }
}

void VoltEscenario::finPatada() {
    // Listeners on the horse are taken off as soon as they fire. The same horse kicks in each
    // launch, and a leftover one would run this path again on a good kick.
    caballo_->removeEventListener(engine::Event::COMPLETE, caballoFin_);
    caballoFin_ = 0;
    naveFin_ = nave_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finAnima(); });
    nave_->fuerza();
}

void VoltEscenario::calculaTiroInicial() {
    // Turns angle and force into a speed per frame. At -45 degrees with force 100, dx is about
    // 70.7 and dy about -70.7, that is, forwards and up.
    const double rad = grados / 180 * kPi;
    dx = std::cos(rad) * fuerza;
    dy = std::sin(rad) * fuerza;
    cola_->reposo();
    caballoFin_ = caballo_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { tiroInicial(); });
    caballo_->patada();
    playIngame("patada");
    // The speed is settled but the flight waits for the horse's animation. While this is set
    // banestado is still Fuerza, and onPausa() uses it to tell a kick under way from a force still
    // to be chosen.
    bpatada_ = true;
    EventLog::log("kick", {{"grados", grados}, {"fuerza", fuerza}, {"dx", dx}, {"dy", dy}});
}

// The strike: only now are the flight mover attached and touches passed to the turbines, so the
// craft cannot move before the kick lands.
void VoltEscenario::tiroInicial() {
    caballo_->removeEventListener(engine::Event::COMPLETE, caballoFin_);
    caballoFin_ = 0;
    bpatada_ = false;
    SoundManager::playMusic();
    barraGas->salir();
    adjunta(mVuelo_);
    toque_ = Toque::Poder;
    banestado = Vuelo;
}

// ---- turbines ----

void VoltEscenario::onPoder(engine::TouchPhase fase) {
    if (fase == engine::TouchPhase::Began) {
        alEncenderTurbinas();
        turbinas_.enciende(*nave_, dx, dy, cuadro_);
    } else if (fase == engine::TouchPhase::Ended) {
        turbinas_.apaga(*nave_, dx, dy, cuadro_);
    }
}

// ---- pause and shake ----

bool VoltEscenario::admitePausa() const { return !(tablaResultado_ && tablaResultado_->mostrada()); }

// Expects banpausa to hold the new value already: true stops everything, false brings back what
// banestado calls for.
void VoltEscenario::onPausa() {
    if (banpausa) {
        // Noted before the movers are removed below, which would lose the answer.
        inclinabaAlPausar_ = mInclinacion_.activo;
        cargabaAlPausar_ = mFuerza_.activo;
        mJuggler_.quita();
        mInclinacion_.quita();
        mFuerza_.quita();
        mVuelo_.quita();
        mEspecial_.quita();
        turbinas_.pausa();
        toque_ = Toque::Ninguno;
        if (banestado == Especial)
            if (auto* sm = SoundManager::SM.get()) sm->stopLoopEspecial();
        return;
    }
    adjunta(mJuggler_);
    switch (banestado) {
    // A jack that was rising (or a force that was filling) goes on from where it stood: the
    // release that fixes it is still to come.
    case Apuntando:
        toque_ = Toque::Inclinacion;
        if (inclinabaAlPausar_) adjunta(mInclinacion_);
        break;
    // Paused between the release of the force and the strike: the kick just goes on, and no
    // touch may start a second force gesture before it lands.
    case Fuerza:
        toque_ = bpatada_ ? Toque::Ninguno : Toque::Fuerza;
        if (cargabaAlPausar_ && !bpatada_) adjunta(mFuerza_);
        break;
    case Vuelo:
        adjunta(mVuelo_);
        turbinas_.reanuda(cuadro_);
        toque_ = Toque::Poder;
        break;
    case Especial:
        adjunta(mEspecial_);
        if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
        break;
    // At the end of a launch and during a special's intro or outro, the clock alone comes back;
    // toque_ stays at Ninguno, so touches do nothing.
    default: break;
    }
}

void VoltEscenario::golpeEscenario() {
    // A second hit during a shake only restarts the count; the check on golpeId_ keeps a second
    // listener from being added, which would play the table at double speed.
    igolpe = kFramesGolpe;
    if (golpeId_ || !interfaz_) return;
    // On the HUD layer, so that a pause does not hold the screen off its place.
    golpeId_ = interfaz_->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { onFrameGolpe(); });
}

void VoltEscenario::onFrameGolpe() {
    if (igolpe <= 0) return;
    // igolpe counts down while the table is read forwards: 20 left gives entry 0, which is 6, and
    // 1 left gives the last entry, 0.
    ygolpe = kGolpe[kFramesGolpe - igolpe];
    setY(float(ygolpe));
    if (--igolpe == 0) {
        setY(0);
        interfaz_->removeEventListener(engine::Event::ENTER_FRAME, golpeId_);
        golpeId_ = 0;
    }
}

// ---- flight ----

void VoltEscenario::onFrame() {
    // One step of free flight: point the craft along its speed, move forwards, refill the field,
    // then apply gravity and the ground, and last test for rest or collisions. The special has its
    // own step and never runs through here.
    Nave& n = *nave_;
    // The kick gives dx no negative values, so atan alone covers the directions needed. A dx of 0
    // is handled apart to avoid the division: straight down or straight up.
    if (dx != 0 || dy != 0) n.setRotacion(dx != 0 ? std::atan(dy / dx) : (dy > 0 ? kPi / 2 : -kPi / 2));
    else n.setRotacion(0);
    n.velocidad(dx * dx + dy * dy);

    if (dx != 0) {
        dx *= n.friccionx;
        desplazaX();
        // Friction alone only shrinks dx without bringing it to 0, so the launch would never come
        // to rest. The remaining fraction has already been counted by desplazaX().
        if (dx < 1) dx = 0;
    }
    // The next batch of pickups once 5000 points have gone by, and the special's sign.
    campo_->actualizaCampo(avanceAux, origeny);

    // 200 units make a metre and fractions are dropped: 1999 units show as 9.
    avanceMetros = std::floor(avance / 200);
    vidas_->setScore(avanceMetros);

    // The exact comparison works because landing assigns limitepiso itself to the craft. From then
    // on this block is skipped and the ground friction set by rebote() stays in force.
    if (dy != 0 || n.posY() != limitepiso) {
        alMovimientoVertical();
        n.friccionx = 0.99;
        dy += n.gravedad;
        dy *= n.fricciony;
        if (origeny > ymax) ymax = origeny;
        // A crash has already called fin() and set both speeds to 0; going on would reach the test
        // below and end the launch a second time as "normal".
        if (estrella()) return;
        movimientoy();
        rebote();
    }
    if (dy == 0 && dx == 0) fin("normal");
    else campo_->colisiones(dx, dy, n);
}

// The distance, the day and the field move on by dx.
void VoltEscenario::desplazaX() {
    // Three counters move together but are cleared at different times: avance at each launch,
    // avanceAux at each new game, avanceDia at each new game and each change of the day.
    avance += dx;
    avanceAux += dx;
    avanceDia += dx;
    escenario->mueveX(dx);
    campo_->desplazaX(dx);
    if (avanceDia >= limiteDia) {
        escenario->cambiaDia();
        avanceDia = 0;
    }
    // The special has passed (or been caught and has ended): the next one waits ahead.
    if (!campo_->especialEnCampo() && !bespecial) {
        iesp = 0;
        campo_->repopularEspecial(origeny);
    }
}

void VoltEscenario::movimientoy() {
    // Below centroy the craft moves on the screen; above it the craft holds still and the world
    // moves. The crossing frames go to the two centra functions, which switch bnavey.
    if (bnavey) {
        if (nave_->posY() + dy < centroy) centraNavey();
        else mueveNavey();
    } else {
        if (origeny - dy < 0) centraEscenay();
        else mueveEscenay();
    }
}

void VoltEscenario::centraNavey() {
    // Only the part of the step above centroy goes to the world. With centroy 160, the craft at
    // 165 and dy -12, it would reach 153, so the scenery, the field and origeny move by 7.
    dify = centroy - (nave_->posY() + dy);
    nave_->setPosY(nave_->yor);
    escenario->mueveY(dify);
    origeny += dify;
    campo_->desplazaY(dify);
    bnavey = false;
}

void VoltEscenario::mueveNavey() {
    nave_->setPosY(nave_->posY() + dy);
    escenario->mueveSombra(nave_->posY() - centroy);
}

void VoltEscenario::centraEscenay() {
    dify = origeny + dy;
    nave_->setPosY(nave_->posY() + dify);
    escenario->centraY();
    origeny = 0;
    campo_->alSuelo();
    bnavey = true;
}

void VoltEscenario::mueveEscenay() {
    escenario->mueveY(-dy);
    // dy is negative on the way up, so origeny grows with height, and ymax follows it in
    // onFrame().
    origeny -= dy;
    campo_->desplazaY(-dy);
}

// While resorteb is set the craft cannot crash, however steep the fall: it goes on to rebote(),
// where contactoSuelo() uses the flag up.
bool VoltEscenario::evitaEstrella() const { return nave_->resorteb; }

bool VoltEscenario::estrella() {
    Nave& n = *nave_;
    if (evitaEstrella()) return false;
    // Tested before the craft moves, 25 units ahead of the ground. 0.78 radians is just under 45
    // degrees, so a fall steeper than its forward speed crashes: dx 20 with dy 30 gives about
    // 0.98, while dx 30 with dy 20 gives 0.59 and bounces.
    if (n.posY() + dy + 25 > limitepiso && n.rotacion() > 0.78) {
        // Taken before the speeds are cleared, as it picks the kind of crash: dx 20 and dy 30 give
        // about 36, hence "choque1".
        const double velocidad = std::sqrt(dx * dx + dy * dy);
        dx = dy = 0;
        // The first contact and the resting place are settled before the end is reported.
        n.setPosY(limitepiso);
        n.setRotacion(0);
        // Holds the metres at the first touch of the ground; 0 stands for no touch yet, so later
        // bounces leave it alone.
        if (disrebote == 0) disrebote = avanceMetros;
        fin(velocidad > 50 ? "choque2" : "choque1");
        return true;
    }
    return false;
}

bool VoltEscenario::contactoSuelo() {
    Nave& n = *nave_;
    // dy already points upwards here, since rebote() has turned it. A spring makes the bounce a
    // tenth faster and is spent; a plain one loses half. The result tells rebote() whether to go
    // on with its own braking.
    if (n.resorteb) {
        dy *= 1.1;
        n.resorteb = false;
        n.onResorteRebote();
        playItem("resorte");
    } else {
        dy *= 0.5;
        playIngame("rebote");
    }
    return true;
}

void VoltEscenario::rebote() {
    Nave& n = *nave_;
    if (n.posY() <= limitepiso) return;
    // Mirrors the craft above the ground by as much as it went below: with the ground at 270, 276
    // becomes 264.
    n.setPosY(limitepiso - (n.posY() - limitepiso));
    n.setRotacion(-n.rotacion());
    dy = -dy;
    escenario->golpeSombra();
    if (disrebote == 0) disrebote = avanceMetros;
    if (!contactoSuelo()) return;
    // dy has been through contactoSuelo() by now. A plain fall at 12 leaves at -6 and bounces on
    // with dx cut by a fifth; one at 6 leaves at -3 and settles. On settling, the stronger
    // friction of 0.9 stops the slide soon.
    if (std::abs(dy) < 4) {
        dy = 0;
        n.setPosY(limitepiso);
        n.friccionx = 0.9;
    } else {
        dx *= 0.8;
    }
}

// ---- specials ----

void VoltEscenario::initEspeciales() {
    // Brings the loaded specials in line with the equipped ones, building only those that are new.
    // Ids carry the prefix "e_" and subtipo does not: subtipo "abc" matches id "e_abc", and its
    // sign is "ee_abc".
    DataManager* d = io();
    const Especiales ids = d ? d->especialesDe(indiceEscenario())
                             : (indiceEscenario() == 0 ? ListaEspeciales::clasico() : ListaEspeciales::terror());
    std::vector<std::string> quiere(ids.begin(), ids.end());
    std::vector<EspecialPtr> conservados;
    for (auto& e : especiales_) {
        auto it = std::find(quiere.begin(), quiere.end(), "e_" + e->subtipo);
        if (it == quiere.end()) continue;
        conservados.push_back(e);
        quiere.erase(it);
    }
    // With nothing new to load this returns without a "complete" event, so a caller must not count
    // on one after each call.
    if (quiere.empty()) {
        especiales_ = std::move(conservados);
        return;
    }
    if (construido_ && MainGame::main && MainGame::main->juego() == this) MainGame::main->onActualizaEspeciales();
    for (auto& e : especiales_)
        if (std::find(conservados.begin(), conservados.end(), e) == conservados.end()) e->dispose();
    especiales_ = std::move(conservados);
    for (const auto& id : quiere) {
        EspecialPtr e;
        // An id registered for a different stage is passed over just like an unknown one.
        if (const EntradaEspecial* r = RegistroEspeciales::busca(id); r && r->crea && r->escenario == nombreEscenario())
            e = r->crea();
        if (!e) continue; // an id the stage does not know builds nothing
        e->setContexto(contexto_);
        especiales_.push_back(std::move(e));
    }
    std::vector<Campo::EspecialColocable> colocables;
    for (auto& e : especiales_) colocables.push_back({e, e->subtipo, "ee_" + e->subtipo});
    campo_->setEspeciales(std::move(colocables));
    std::weak_ptr<VoltEscenario> self = std::static_pointer_cast<VoltEscenario>(sharedThis());
    if (Arte::hasAssets())
        Arte::assets().loadQueue([self](double ratio) {
            if (auto j = self.lock()) j->especialesComplete(ratio);
        });
    else
        especialesComplete(1);
}

void VoltEscenario::especialesComplete(double ratio) {
    // The loader reports progress as well; anything below 1 is not the end.
    if (ratio < 1) return;
    if (Arte::hasAssets())
        for (auto& e : especiales_)
            if (e->tieneArte()) e->atlas = Arte::assets().getTextureAtlas(e->nombreAtlas());
    // Runs after the loop that assigns the atlases, so that a special finds its art when it
    // prepares. The event goes out last, when they are all ready.
    for (auto& e : especiales_) e->prepara();
    dispatchEventWith(engine::Event::COMPLETE);
}

void VoltEscenario::introEspecial(Premio& p) {
    // The field reports the caught piece as a plain pickup; one that is not a special is ignored
    // and the flight goes on.
    auto e = std::dynamic_pointer_cast<volt::Especial>(p.sharedThis());
    if (!e) return;
    activo_ = e;
    cuentaEspecial();
    EventLog::log("special_start", {{"subtipo", e->subtipo}, {"dx", dx}, {"dy", dy}});
    nave_->setVisible(false);
    if (auto& s = escenario->sombra()) s->setVisible(false);
    // Free flight stops but dx and dy are kept, since the special takes them as its starting
    // speed. EspecialIntro lasts until comienzaEspecial() attaches the special's own step.
    mVuelo_.quita();
    banestado = EspecialIntro;
    toque_ = Toque::Ninguno;
    nave_->hideTurbinas();
    turbinas_.alTocarEspecial(*nave_);
    barraGas->setVisible(false);
    // The special's layer goes over the field and the craft, then the HUD is added again to stay
    // above it.
    contenido_->addChild(especialContent);
    contenido_->addChild(interfaz_);
    framesEspecial_ = 0;
    e->initEspecial();
}

void VoltEscenario::cuentaEspecial() {
    ++iesp;
    blespecial = false;
}

void VoltEscenario::comienzaEspecial() {
    contenido_->addChild(interfaz_);
    adjunta(mEspecial_);
    banestado = Especial;
    // Keeps desplazaX() from placing another special while this one runs, although the caught one
    // may no longer be on the field.
    bespecial = true;
}

void VoltEscenario::onFrameEspecial() {
    if (!activo_) return;
    // The special decides the speeds of each frame; an empty result keeps the present ones and
    // does not end it. This step adds no gravity, friction or ground test of its own.
    const BonusResult r = activo_->bonus(dx, dy, *nave_).value_or(BonusResult{dx, dy, false});
    ++framesEspecial_;
    dx = r.dx;
    dy = r.dy;
    desplazaX();
    avanceMetros = std::floor(avance / 200);
    movimientoy();
    vidas_->setScore(avanceMetros);
    campo_->repopularSiToca(avanceAux, origeny);
    if (r.termina) {
        EventLog::log("special_end", {{"subtipo", activo_->subtipo}, {"frames", framesEspecial_}, {"dx", dx}, {"dy", dy}});
        outroEspecial();
    }
}

void VoltEscenario::outroEspecial() {
    mEspecial_.quita();
    // The outro shares the intro's state, so a pause during it restores just the clock and not the
    // special's step or its sound loop.
    banestado = EspecialIntro;
    if (activo_) activo_->outroEspecial();
}

void VoltEscenario::terminaEspecial() {
    nave_->setVisible(true);
    if (auto& s = escenario->sombra()) s->setVisible(true);
    // Free flight resumes with the dx and dy left by the special's last frame.
    adjunta(mVuelo_);
    banestado = Vuelo;
    toque_ = Toque::Poder;
    bespecial = false;
    barraGas->setVisible(true);
    // Clears the finished special before the next one is placed, since it empties the field's
    // place for it.
    resetEspecial();
    campo_->repopularEspecial(origeny);
}

void VoltEscenario::resetEspecial() {
    if (campo_->especial)
        if (auto e = std::dynamic_pointer_cast<volt::Especial>(campo_->especial)) e->reset();
    // The running special is often the very one the field holds; the comparison avoids resetting
    // the same object twice.
    if (activo_ && activo_ != campo_->especial) activo_->reset();
    activo_.reset();
    campo_->quitaEspecial();
    if (especialContent) {
        especialContent->removeChildren();
        especialContent->removeFromParent();
    }
}

// ---- end of a launch ----

void VoltEscenario::fin(const std::string& tipo) {
    banestado = Fin;
    nave_->setRotacion(0);
    // Emptied at each end, or a launch that ended well would inherit the failure message of an
    // earlier one.
    mensaje.clear();
    tablaRound_->setMensaje("");
    toque_ = Toque::Ninguno;
    // The three ground endings settle the craft and play its closing animation from here. For
    // "elevacion" and "poder" only the message key is set, because the caller plays an animation
    // of its own that leads to finAnima().
    const bool choque = tipo == "normal" || tipo == "choque1" || tipo == "choque2";
    if (choque) {
        nave_->setPosY(limitepiso);
        nave_->offTurbinas();
        mVuelo_.quita();
        turbinas_.reset();
        SoundManager::finMusic();
        alChocar(tipo);
    } else if (tipo == "elevacion") {
        mInclinacion_.quita();
        mensaje = "upsInclinacion";
    } else if (tipo == "poder") {
        mFuerza_.quita();
        mensaje = "upsFuerza";
    }
    EventLog::log("launch_end", {{"vida", vida}, {"tipo", tipo}, {"metros", avanceMetros}, {"disrebote", disrebote},
                                 {"ymax", ymax}});
    if (choque) {
        naveFin_ = nave_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finAnima(); });
        nave_->animacionFin(tipo);
    }
}

void VoltEscenario::finAnima() {
    // Several animations lead here, so whichever listener is set gets removed; an id of 0 means
    // there is none.
    if (gatoFin_) gato_->removeEventListener(engine::Event::COMPLETE, gatoFin_);
    if (naveFin_) nave_->removeEventListener(engine::Event::COMPLETE, naveFin_);
    gatoFin_ = naveFin_ = 0;
    tablaRound_->setScore(vidas_->score());
    // mensaje goes in as the key chosen by fin(), empty after a ground ending, and comes out as
    // the key to look up.
    mensaje = FinRonda::mensajeFin(avanceMetros, mensaje, grados);
    tablaRound_->setMensaje(Lenguaje::L(mensaje));
    // The board drops in, stays and leaves; then it calls finRound.
    tablaRound_->finRound(*this);
}

void VoltEscenario::finRound() {
    // The result and the hook belong to the launch just ended, so both come before vida goes up.
    // reset() then sees 2 or more and leaves the field as it is.
    vidas_->setResultado(FinRonda::indiceScore(vida), avanceMetros);
    alTerminarLanzamiento();
    const bool ultimo = FinRonda::terminaJuego(vida);
    ++vida;
    if (ultimo) terminaJuego();
    else reset();
}

void VoltEscenario::terminaJuego() {
    const double s1 = vidas_->score1(), s2 = vidas_->score2(), s3 = vidas_->score3();
    if (!evaluacion()) {
        // Without the application's save store (benchmarks) there is nothing to record: next game.
        jugar();
        return;
    }
    // The shop may have come into being since the board was built.
    tablaResultado_->setEntorno(entornoTabla());
    // jugar() made the board ignore touches while it rose away; it has to answer them again.
    tablaResultado_->setTouchable(true);
    // Set before the call, because the evaluation's end callback clears it; set afterwards, it
    // could stay true with no popups left.
    enEvaluacion_ = true;
    // Writes the counters back, records and pays the achievements, shows their popups, and
    // hands over to the results board after the last one.
    evaluaJuego(s1, s2, s3);
}

void VoltEscenario::logJuego() {
    // Called once the board has recorded the game, as the places and coins are read from its
    // record. With logging off it leaves before building any text.
    if (!EventLog::enabled() || !tablaResultado_ || !evaluacion()) return;
    const auto& r = tablaResultado_->registro();
    EventLog::log("game_end", {{"stage", r.escenario},
                               {"scores", LogValue::raw(EventLog::array(std::vector<double>{r.s1, r.s2, r.s3}))},
                               {"total", r.total},
                               {"nivel", r.nivel},
                               {"place", r.place},
                               {"coins", r.coins},
                               {"monedas", r.monedas},
                               {"counters", LogValue::raw(contadoresJson())},
                               {"measures", LogValue::raw(medidasJson())}});
}

void VoltEscenario::dispose() {
    // Done while the special's layer and the field are still in place, as it empties both.
    resetEspecial();
    for (auto& e : especiales_) e->dispose();
    especiales_.clear();
    if (campo_) campo_->disposeItems();
    enEvaluacion_ = false;
    removeChildren();
    // Nothing of a disposed game may keep running on the round's clock.
    juggler().purge();
    // The flag is shared and outlives the round; left true, it would hold back the next game from
    // its start.
    banpausa = false;
    // Last, after the specials, pickups and children that use the stage's art have been let go.
    Arte::unloadEscenario();
}

} // namespace volt
