#include "voltTilin/VoltClasico.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "engine/display/Quad.h"
#include "engine/events/EnterFrameEvent.h"
#include "events/AnimationCompleteEvent.h"
#include "moviles/Movil.h"
#include "sonido/SoundManager.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "util/Random.h"
#include "voltClasico/arte/EscenarioClasico.h"
#include "voltClasico/interfaz/ControlFin.h"
#include "voltEscenario/FinRonda.h"
#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltEscenario/arte/LetreroMetros.h"
#include "voltEscenario/arte/TablaResultado.h"
#include "voltEscenario/arte/TablaRound.h"
#include "voltEscenario/arte/VidasHolder.h"
#include "voltEscenario/campo/Campo.h"
#include "voltEscenario/arte/BarraGasolina.h"
#include "voltEscenario/arte/Caballo.h"
#include "voltEscenario/arte/ColaCaballo.h"
#include "voltEscenario/arte/Flecha.h"
#include "voltEscenario/arte/Gato.h"
#include "voltEscenario/arte/Nave.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/arte/Arte.h"

#include <cmath>

namespace volt {

VoltClasico* VoltClasico::juego = nullptr;

namespace {
constexpr double kPi = 3.141592653589793;
// The controller's y on the successive frames of a screen shake.
constexpr int kGolpe[] = {6, -6, 6, -6, 6, -4, 4, -4, 4, -4, -2, 2, -2, 2, -2, -1, 1, -1, 1, 0};
constexpr int kFramesGolpe = int(sizeof(kGolpe) / sizeof(kGolpe[0]));

SoundManager* sonidos() { return SoundManager::SM.get(); }
void playIngame(std::string_view s) {
    if (auto* sm = sonidos()) sm->playIngame(s);
}
void playStopable(std::string_view s) {
    if (auto* sm = sonidos()) sm->playIngameStopable(s);
}
void stopStopable() {
    if (auto* sm = sonidos()) sm->stopIngameStopable();
}
} // namespace

std::shared_ptr<VoltClasico> VoltClasico::create() {
    auto c = std::shared_ptr<VoltClasico>(new VoltClasico());
    std::weak_ptr<VoltClasico> self = c;
    VoltEscenario::setEscenarioArte("clasico");
    Arte::loadEscenario("clasico", [self] {
        if (auto j = self.lock()) j->onArteComplete();
    });
    return c;
}

VoltClasico::VoltClasico() {
    juego = this;
    setName("clasico");
    salientes_.reserve(64);
    addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event& e) {
        onEnterFrame(static_cast<engine::EnterFrameEvent&>(e).passedTime());
    });
    addEventListener(engine::Event::TOUCH, [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

VoltClasico::~VoltClasico() {
    if (juego == this) juego = nullptr;
}

void VoltClasico::onArteComplete() {
    init();
    adjunta(mJuggler_);
    // No special has art to wait for yet: the controller is ready now.
    especialesComplete(1);
}

void VoltClasico::init() {
    const double W = VoltMain::screenWidth, H = VoltMain::screenHeight;
    fondo_ = engine::Quad::create(float(W), float(H), 0x1180F0);
    addChild(fondo_);
    contenido_ = engine::Sprite::create();
    contenido_->setTouchable(false);
    addChild(contenido_);

    centroy = std::floor(H / 2);
    limitepiso = H - 50;

    EscenarioContexto ctx;
    ctx.ancho = float(W);
    ctx.alto = float(H);
    ctx.scaleFactor = VoltMain::scaleFactor;
    ctx.textura = [](std::string_view n) { return VoltEscenario::textura(n); };
    ctx.texturas = [](std::string_view p) { return VoltEscenario::texturas(p); };
    ctx.juggler = jugglerPtr();
    ctx.aleatorio = [] { return Random::random(); };
    if (Arte::hasAssets()) ctx.rutaEspacio = Arte::mediaDir() + "/clasico/espacio.png";
    escenario = EscenarioClasico::create(ctx);
    contenido_->addChild(escenario);

    nave_ = Nave::create(centroy);
    nave_->setX(160);
    nave_->setPosY(limitepiso);
    contenido_->addChild(nave_);

    gato_ = Gato::create(limitepiso - centroy);
    flecha_ = Flecha::create();
    cola_ = ColaCaballo::create();
    caballo_ = Caballo::create();

    interfaz_ = engine::Sprite::create();
    barraGas = BarraGasolina::create();
    barraGas->setY(200 + barraGas->height() / 2);
    interfaz_->addChild(barraGas);
    letreroEsp_ = LetreroEspecial::create();
    interfaz_->addChild(letreroEsp_);
    vidas_ = VidasHolder::create();
    interfaz_->addChild(vidas_);
    especialContent = engine::Sprite::create();
    contenido_->addChild(interfaz_);

    std::weak_ptr<VoltClasico> self = std::static_pointer_cast<VoltClasico>(sharedThis());
    tablaRound_ = TablaRound::create(centroy);
    tablaRound_->setAlTerminar([self] {
        if (auto j = self.lock()) j->finRound();
    });
    letrero_ = LetreroMetros::create();

    campo_ = std::make_unique<Campo>(EtapaCampo::Clasico,
                                     Campo::Capas{contenido_, nave_, especialContent, interfaz_, letreroEsp_},
                                     Campo::Contadores{&ichiles, &ielotes, &icactus, &inubes}, limitepiso, centroy);
    campo_->vacio = MainGame::main && MainGame::main->emptyField();

    tablaResultado_ = TablaResultado::create(TablaResultado::kColor, entornoTabla());
    if (DataManager* io = MainGame::main ? MainGame::main->io() : nullptr) {
        const auto c = ControlFin::Contadores::desde(io->logrosIndex);
        ichiles = c.ichiles;
        icactus = c.icactus;
        inubes = c.inubes;
        ielotes = c.ielotes;
        iovni = c.iovni;
        itrebol = c.itrebol;
        itopgus = c.itopgus;
        ilucha = c.ilucha;
        ivolt = c.ivolt;
        controlFin_ = std::make_unique<ControlFin>(*io);
        controlFin_->setVista(tablaResultado_->vistaLogros());
        controlFin_->setOnTermina([self](double s1, double s2, double s3) {
            auto j = self.lock();
            if (!j) return;
            j->enEvaluacion_ = false;
            j->tablaResultado_->terminaJuego(s1, s2, s3);
        });
    }
    construido_ = true;
}

TablaResultado::Entorno VoltClasico::entornoTabla() {
    std::weak_ptr<VoltClasico> self = std::static_pointer_cast<VoltClasico>(sharedThis());
    TablaResultado::Entorno e;
    e.contenedor = self;
    e.juggler = jugglerPtr();
    e.io = MainGame::main ? MainGame::main->io() : nullptr;
    e.escenario = [] { return std::string("clasico"); };
    e.jugar = [self] {
        if (auto j = self.lock()) j->jugar();
    };
    if (abreTienda)
        e.tienda = [self] {
            if (auto j = self.lock(); j && j->abreTienda) j->abreTienda();
        };
    e.onRegistrado = [self](const TablaResultado::Registro&) {
        if (auto j = self.lock()) j->logJuego();
    };
    return e;
}

void VoltClasico::jugar() {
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
    vida = 1;
    avanceAux = 0;
    avanceDia = 0;
    vidas_->reset();
    DataManager* io = MainGame::main ? MainGame::main->io() : nullptr;
    const Equipo eq = io ? io->equipoDe(0) : Equipo::clasicoPorDefecto();
    campo_->initItems(eq.nave, eq.item);
    // Until the specials are built, the one placed ahead is a pickup that does nothing.
    campo_->setEspeciales(Campo::especialesInertes(io ? io->especialesDe(0) : ListaEspeciales::clasico()));
    bespecial = false;
    bnavey = true;
    dify = 0;
    origeny = 0;
    nave_->initTrajes();
    reset();
}

void VoltClasico::jugarTienda() {
    // Back from the shop opened on the results board: the board's restart.
    if (tablaResultado_ && tablaResultado_->mostrada()) tablaResultado_->onReiniciar();
    else jugar();
}

void VoltClasico::reset() {
    auto& j = juggler();
    j.removeTweens(this);
    j.removeDelayedCalls(this);
    setY(0);
    if (vida == 1) {
        escenario->reset();
        logrosNuevos.clear();
        blespecial = true;
        campo_->repopularReset();
        campo_->repopular(Campo::kPrimerLote, origeny);
        campo_->quitaEspecial();
        campo_->repopularEspecial(origeny);
    }
    tablaRound_->reset();
    banestado = Apuntando;
    SoundManager::stopAll();
    barraGas->reset();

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
    contenido_->addChild(nave_);
    contenido_->addChild(interfaz_);
    vidas_->setScore(std::string_view("0"));

    avance = 0;
    avanceMetros = 0;
    nave_->reset();
    grados = 90;
    fuerza = 0;
    iesp = 0;
    ymax = 0;
    disrebote = 0;
    dx = dy = 0;
    escenario->resetSombra();

    bpatada_ = false;
    quita(mInclinacion_);
    quita(mFuerza_);
    quita(mVuelo_);
    toque_ = Toque::Inclinacion;
    EventLog::log("launch_start", {{"stage", "clasico"}, {"vida", vida}, {"friccionx", nave_->friccionx}});
}

void VoltClasico::adjunta(Manejador& m) {
    if (m.activo) return;
    m.activo = true;
    m.desde = cuadro_;
}

void VoltClasico::onEnterFrame(double passedTime) {
    ++cuadro_;
    if (corre(mJuggler_)) juggler().advanceTime(passedTime);
    if (corre(mInclinacion_)) onFrameInclinacion();
    if (corre(mFuerza_)) onFrameFuerza();
    if (corre(mVuelo_)) onFrame();
}

void VoltClasico::onTouch(engine::TouchEvent& e) {
    const engine::Touch* t = e.getTouch(this);
    if (t && (t->phase == engine::TouchPhase::Began || t->phase == engine::TouchPhase::Ended)) atiendeToque(t->phase);
    // The end of a touch anywhere takes the achievement popup on screen away.
    if (t && t->phase == engine::TouchPhase::Ended && enEvaluacion_ && controlFin_) controlFin_->avanza();
}

void VoltClasico::atiendeToque(engine::TouchPhase fase) {
    switch (toque_) {
    case Toque::Inclinacion: onCalculaInclinacion(fase); break;
    case Toque::Fuerza: onCalculaFuerza(fase); break;
    case Toque::Poder: // the turbines answer here once they are fitted
    case Toque::Ninguno: break;
    }
}

// ---- aiming ----

void VoltClasico::onCalculaInclinacion(engine::TouchPhase fase) {
    if (fase == engine::TouchPhase::Began) {
        playStopable("gato");
        adjunta(mInclinacion_);
    } else if (fase == engine::TouchPhase::Ended) {
        // A release before the first step fixes nothing; a step already running goes on.
        if (grados == 90) return;
        stopStopable();
        playIngame("relincho");
        quita(mInclinacion_);
        toque_ = Toque::Fuerza;
        banestado = Fuerza;
        cola_->setY(nave_->y());
        cola_->yor = nave_->posY();
        caballo_->setY(nave_->y());
        caballo_->yor = nave_->posY();
        cola_->setVisible(true);
        cola_->salir();
    }
}

void VoltClasico::onFrameInclinacion() {
    grados -= 9;
    nave_->setPosY(nave_->posY() - (limitepiso - centroy) / 20);
    escenario->mueveSombra(nave_->posY() - centroy);
    gato_->anima(limitepiso - nave_->posY());
    flecha_->setInclinacion(grados);
    if (grados <= -90) {
        playIngame("gatoFuerza");
        gatoFin_ = gato_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finAnima(); });
        fin("elevacion");
        gato_->explota();
        nave_->finInclinacion();
        flecha_->finInclinacion();
        golpeEscenario();
    }
}

// ---- force and kick ----

void VoltClasico::onCalculaFuerza(engine::TouchPhase fase) {
    if (fase == engine::TouchPhase::Began) {
        playStopable("poder");
        cola_->jalar();
        nave_->jalar();
        adjunta(mFuerza_);
    } else if (fase == engine::TouchPhase::Ended) {
        stopStopable();
        quita(mFuerza_);
        toque_ = Toque::Ninguno;
        calculaTiroInicial();
    }
}

void VoltClasico::onFrameFuerza() {
    fuerza += 5;
    flecha_->setFuerza(fuerza);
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

void VoltClasico::finPatada() {
    caballo_->removeEventListener(engine::Event::COMPLETE, caballoFin_);
    caballoFin_ = 0;
    naveFin_ = nave_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finAnima(); });
    nave_->fuerza();
}

void VoltClasico::calculaTiroInicial() {
    const double rad = grados / 180 * kPi;
    dx = std::cos(rad) * fuerza;
    dy = std::sin(rad) * fuerza;
    cola_->reposo();
    caballoFin_ = caballo_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { tiroInicial(); });
    caballo_->patada();
    playIngame("patada");
    bpatada_ = true;
    EventLog::log("kick", {{"grados", grados}, {"fuerza", fuerza}, {"dx", dx}, {"dy", dy}});
}

void VoltClasico::tiroInicial() {
    caballo_->removeEventListener(engine::Event::COMPLETE, caballoFin_);
    caballoFin_ = 0;
    bpatada_ = false;
    SoundManager::playMusic();
    barraGas->salir();
    adjunta(mVuelo_);
    toque_ = Toque::Poder;
    banestado = Vuelo;
}

// ---- pause and shake ----

void VoltClasico::onPausa() {
    if (banpausa) {
        quita(mJuggler_);
        quita(mInclinacion_);
        quita(mFuerza_);
        quita(mVuelo_);
        toque_ = Toque::Ninguno;
        if (banestado == Especial)
            if (auto* sm = sonidos()) sm->stopLoopEspecial();
        return;
    }
    adjunta(mJuggler_);
    switch (banestado) {
    case Apuntando: toque_ = Toque::Inclinacion; break;
    // Paused between the release of the force and the strike: the kick just goes on, and no
    // touch may start a second force gesture before it lands.
    case Fuerza: toque_ = bpatada_ ? Toque::Ninguno : Toque::Fuerza; break;
    case Vuelo:
        adjunta(mVuelo_);
        toque_ = Toque::Poder;
        break;
    case Especial:
        if (auto* sm = sonidos()) sm->loopEspecial();
        break;
    default: break;
    }
}

void VoltClasico::golpeEscenario() {
    igolpe = kFramesGolpe;
    if (golpeId_ || !interfaz_) return;
    // On the HUD layer, so that a pause does not hold the screen off its place.
    golpeId_ = interfaz_->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { onFrameGolpe(); });
}

void VoltClasico::onFrameGolpe() {
    if (igolpe <= 0) return;
    ygolpe = kGolpe[kFramesGolpe - igolpe];
    setY(float(ygolpe));
    if (--igolpe == 0) {
        setY(0);
        interfaz_->removeEventListener(engine::Event::ENTER_FRAME, golpeId_);
        golpeId_ = 0;
    }
}

// ---- flight ----

void VoltClasico::onFrame() {
    Nave& n = *nave_;
    if (dx != 0 || dy != 0) n.setRotacion(dx != 0 ? std::atan(dy / dx) : (dy > 0 ? kPi / 2 : -kPi / 2));
    else n.setRotacion(0);
    n.velocidad(dx * dx + dy * dy);

    if (dx != 0) {
        dx *= n.friccionx;
        avance += dx;
        avanceAux += dx;
        avanceDia += dx;
        movimientox();
        if (avanceDia >= limiteDia) {
            escenario->cambiaDia();
            avanceDia = 0;
        }
        if (dx < 1) dx = 0;
    }
    // The next batch of pickups once 5000 points have gone by, and the special's sign.
    campo_->actualizaCampo(avanceAux, origeny);

    avanceMetros = std::floor(avance / 200);
    vidas_->setScore(avanceMetros);

    if (dy != 0 || n.posY() != limitepiso) {
        n.friccionx = 0.99;
        dy += n.gravedad;
        dy *= n.fricciony;
        if (origeny > ymax) ymax = origeny;
        if (estrella()) return;
        movimientoy();
        rebote();
    }
    if (dy == 0 && dx == 0) fin("normal");
    else campo_->colisiones(dx, dy, n);
}

void VoltClasico::movimientox() {
    escenario->mueveX(dx);
    salientes_.clear();
    const int total = contenido_->numChildren();
    for (int i = 1; i < total; ++i) {
        auto* m = dynamic_cast<Movil*>(contenido_->getChildAt(i));
        if (!m) continue;
        m->setX(float(m->x() - dx));
        const float x = m->x();
        if (m->tipo == "deco") {
            if (x < 0 && x < -m->width()) salientes_.push_back(m);
        } else if (x < -100) {
            salientes_.push_back(m);
        }
    }
    for (auto* m : salientes_) contenido_->removeChild(m);
    // The special has passed (or been caught and has ended): the next one waits ahead.
    if (!campo_->especialEnCampo() && !bespecial) {
        iesp = 0;
        campo_->repopularEspecial(origeny);
    }
}

void VoltClasico::movimientoy() {
    if (bnavey) {
        if (nave_->posY() + dy < centroy) centraNavey();
        else mueveNavey();
    } else {
        if (origeny - dy < 0) centraEscenay();
        else mueveEscenay();
    }
}

void VoltClasico::centraNavey() {
    dify = centroy - (nave_->posY() + dy);
    nave_->setPosY(nave_->yor);
    escenario->mueveY(dify);
    origeny += dify;
    const int total = contenido_->numChildren();
    for (int i = 1; i < total; ++i)
        if (auto* m = dynamic_cast<Movil*>(contenido_->getChildAt(i))) m->setY(float(m->y() + dify));
    bnavey = false;
}

void VoltClasico::mueveNavey() {
    nave_->setPosY(nave_->posY() + dy);
    escenario->mueveSombra(nave_->posY() - centroy);
}

void VoltClasico::centraEscenay() {
    dify = origeny + dy;
    nave_->setPosY(nave_->posY() + dify);
    escenario->centraY();
    origeny = 0;
    const int total = contenido_->numChildren();
    for (int i = 1; i < total; ++i)
        if (auto* m = dynamic_cast<Movil*>(contenido_->getChildAt(i))) m->setY(float(m->yor));
    bnavey = true;
}

void VoltClasico::mueveEscenay() {
    escenario->mueveY(-dy);
    origeny -= dy;
    const int total = contenido_->numChildren();
    for (int i = 1; i < total; ++i)
        if (auto* m = dynamic_cast<Movil*>(contenido_->getChildAt(i))) m->setY(float(m->y() - dy));
}

bool VoltClasico::estrella() {
    Nave& n = *nave_;
    if (n.resorteb) return false;
    if (n.posY() + dy + 25 > limitepiso && n.rotacion() > 0.78) {
        const double velocidad = std::sqrt(dx * dx + dy * dy);
        dx = dy = 0;
        // The first contact and the resting place are settled before the end is reported.
        n.setPosY(limitepiso);
        n.setRotacion(0);
        if (disrebote == 0) disrebote = avanceMetros;
        fin(velocidad > 50 ? "choque2" : "choque1");
        return true;
    }
    return false;
}

void VoltClasico::rebote() {
    Nave& n = *nave_;
    if (n.posY() <= limitepiso) return;
    n.setPosY(limitepiso - (n.posY() - limitepiso));
    n.setRotacion(-n.rotacion());
    dy = -dy;
    escenario->golpeSombra();
    if (disrebote == 0) disrebote = avanceMetros;
    if (n.resorteb) {
        dy *= 1.1;
        n.resorteb = false;
        n.onResorteRebote();
        if (auto* sm = sonidos()) sm->playItem("resorte");
    } else {
        dy *= 0.5;
        playIngame("rebote");
    }
    if (std::abs(dy) < 4) {
        dy = 0;
        n.setPosY(limitepiso);
        n.friccionx = 0.9;
    } else {
        dx *= 0.8;
    }
}

// ---- end of a launch ----

void VoltClasico::fin(const std::string& tipo) {
    banestado = Fin;
    nave_->setRotacion(0);
    mensaje.clear();
    tablaRound_->setMensaje("");
    toque_ = Toque::Ninguno;
    const bool choque = tipo == "normal" || tipo == "choque1" || tipo == "choque2";
    if (choque) {
        nave_->setPosY(limitepiso);
        nave_->offTurbinas();
        quita(mVuelo_);
        SoundManager::finMusic();
        if (FinRonda::cuentaVolt(tipo, avanceMetros)) ++ivolt;
    } else if (tipo == "elevacion") {
        quita(mInclinacion_);
        mensaje = "upsInclinacion";
    } else if (tipo == "poder") {
        quita(mFuerza_);
        mensaje = "upsFuerza";
    }
    EventLog::log("launch_end", {{"vida", vida}, {"tipo", tipo}, {"metros", avanceMetros}, {"disrebote", disrebote},
                                 {"ymax", ymax}});
    if (choque) {
        naveFin_ = nave_->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { finAnima(); });
        nave_->animacionFin(tipo);
    }
}

void VoltClasico::finAnima() {
    if (gatoFin_) gato_->removeEventListener(engine::Event::COMPLETE, gatoFin_);
    if (naveFin_) nave_->removeEventListener(engine::Event::COMPLETE, naveFin_);
    gatoFin_ = naveFin_ = 0;
    tablaRound_->setScore(vidas_->score());
    mensaje = FinRonda::mensajeFin(avanceMetros, mensaje, grados);
    tablaRound_->setMensaje(Lenguaje::L(mensaje));
    // The board drops in, stays and leaves; then it calls finRound.
    tablaRound_->finRound(*this);
}

void VoltClasico::finRound() {
    vidas_->setResultado(FinRonda::indiceScore(vida), avanceMetros);
    FinRonda::logrosLanzamiento(vida, avanceMetros, ymax, disrebote, logrosNuevos);
    const bool ultimo = FinRonda::terminaJuego(vida);
    ++vida;
    if (ultimo) terminaJuego();
    else reset();
}

void VoltClasico::terminaJuego() {
    const double s1 = vidas_->score1(), s2 = vidas_->score2(), s3 = vidas_->score3();
    if (!controlFin_) {
        // Without the application's save store (benchmarks) there is nothing to record: next game.
        jugar();
        return;
    }
    // The shop may have come into being since the board was built.
    tablaResultado_->setEntorno(entornoTabla());
    tablaResultado_->setTouchable(true);
    enEvaluacion_ = true;
    ControlFin::Partida p{.s1 = s1,
                          .s2 = s2,
                          .s3 = s3,
                          .contadores = {.ichiles = ichiles,
                                         .icactus = icactus,
                                         .inubes = inubes,
                                         .ielotes = ielotes,
                                         .iovni = iovni,
                                         .itrebol = itrebol,
                                         .itopgus = itopgus,
                                         .ilucha = ilucha,
                                         .ivolt = ivolt},
                          .blespecial = blespecial,
                          .logrosNuevos = logrosNuevos};
    // Writes the counters back, records and pays the achievements, shows their popups, and
    // hands over to the results board after the last one.
    controlFin_->terminaJuego(p);
}

void VoltClasico::logJuego() {
    if (!EventLog::enabled() || !tablaResultado_ || !controlFin_) return;
    const auto& r = tablaResultado_->registro();
    EventLog::log("game_end", {{"stage", r.escenario},
                               {"scores", LogValue::raw(EventLog::array(std::vector<double>{r.s1, r.s2, r.s3}))},
                               {"total", r.total},
                               {"nivel", r.nivel},
                               {"place", r.place},
                               {"coins", r.coins},
                               {"monedas", r.monedas},
                               {"counters", LogValue::raw(controlFin_->contadoresJson())},
                               {"measures", LogValue::raw(controlFin_->medidasJson())}});
}

void VoltClasico::dispose() {
    if (campo_) campo_->disposeItems();
    enEvaluacion_ = false;
    VoltEscenario::dispose();
    if (juego == this) juego = nullptr;
}

} // namespace volt
