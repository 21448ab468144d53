/*
 * Runs the screens of a whole session: it sets up storage, settings, texts and saves once, then
 * swaps the menu, full screens, popups and the running game in and out. The display children show
 * what is on screen, while historial_ remembers the way back, and the two are changed together.
 * Starting a game goes from onCrearJuego through a loading screen to onJuegoCreado; leaving it
 * goes through onRegresaMenu and the art loader back to init, which ends in onMenu. Keys reach the
 * keyboard control first, and only what it declines becomes pause or back.
 */
#include "voltTilin/MainGame.h"

#include "VoltMain.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/platform/AdExtension.h"
#include "engine/platform/App.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Storage.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "util/Settings.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/arte/Cargando.h"
#include "voltTilin/ControlTeclado.h"
#include "voltTilin/Pantallas.h"
#include "voltTilin/RegistroPantallas.h"
#include "voltTilin/pantallas/Pausa.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <typeinfo>

namespace volt {

MainGame* MainGame::main = nullptr;
bool MainGame::fatal_ = false;

// The fallback is the compiler's own type name, so its text can differ between platforms; a screen
// that needs a stable name in the log has to set one.
std::string nombrePantalla(const engine::DisplayObject& screen) {
    return screen.name().empty() ? typeid(screen).name() : screen.name();
}

// Only records and reports the failure. Nothing is thrown, so the caller carries on after it and
// must leave itself in a usable state.
void MainGame::setFatalError(const std::string& message) {
    fatal_ = true;
    std::fprintf(stderr, "volt: %s\n", message.c_str());
    EventLog::log("error", {{"message", message}});
}

// The order matters: main and the key listeners are in place before Arte::init, whose callback
// leads to init and the menu, so keys are already held back while the art loads.
MainGame::MainGame(engine::App& app, std::string mediaDir, Opciones opciones)
    : app_(app), mediaDir_(std::move(mediaDir)), opciones_(std::move(opciones)) {
    main = this;
    setName("maingame");
    if (!opciones_.lang.empty()) engine::Locale::setOverride(std::vector<std::string>{opciones_.lang});
    escuchaTeclado();
    Arte::init([this] { init(); });
}

MainGame::~MainGame() {
    // The stage outlives the game (another may be played on the same application).
    if (teclaAbajo_) app_.stage().removeEventListener(engine::Event::KEY_DOWN, teclaAbajo_);
    // These listeners capture this, so leaving them on the stage would let a later key call into a
    // destroyed game.
    if (teclaArriba_) app_.stage().removeEventListener(engine::Event::KEY_UP, teclaArriba_);
    pantallas::liberaSonido();
    // Cleared only if it still points here: a newer game may already have put itself in main.
    if (main == this) main = nullptr;
}

// Entered at start-up and again each time the main art is reloaded after a game. servicesReady_
// keeps the services and the stage listeners from being set up twice; the menu is built anew on
// every pass.
void MainGame::init() {
    if (!servicesReady_) {
        servicesReady_ = true;
        if (VoltMain::main) VoltMain::main->removeSplash();
        // The catalogues and texts live in the media folder; the save files in the private folder.
        namespace fs = std::filesystem;
        fs::path media = fs::absolute(mediaDir_).lexically_normal();
        if (!media.has_filename()) media = media.parent_path(); // "media/" names the folder "media"
        engine::StorageSettings ss;
        ss.org = "vantoria";
        ss.app = "volt";
        ss.installDir = media.parent_path();
        if (!opciones_.dataDir.empty()) ss.dataDir = opciones_.dataDir;
        auto opened = engine::Storage::open(ss);
        if (!opened.ok()) {
            setFatalError("cannot open the data folders: " + opened.error);
            // The storage is dereferenced just below, so a failed open still has to yield one. It
            // uses the data folder asked for, or the system's temporary folder when none was
            // given.
            opened.storage.emplace(ss.installDir, ss.dataDir.empty() ? fs::temp_directory_path() : ss.dataDir);
        }
        auto storage = std::make_shared<const engine::Storage>(*opened.storage);
        // With the media in /games/volt/media, installDir is /games/volt and carpeta is "media",
        // so the settings are looked up as "media/settings.cfg" relative to the storage.
        const std::string carpeta = media.filename().string();
        pantallas::iniciaSonido(*storage, mediaDir_);
        pausa_ = pantallas::crearPausa();
        settings_ = Settings::load(*storage, carpeta + "/settings.cfg");
        for (const std::string& w : settings_.warnings) {
            std::fprintf(stderr, "volt: settings: %s\n", w.c_str());
            EventLog::log("warning", {{"message", "settings: " + w}});
        }
        const Settings& settings = settings_;

        // Configured twice: DataManager does not exist yet at this point, so the first call goes
        // without io and the second, after io_ is made, supplies it.
        DataLoader::Contexto ctx;
        ctx.storage = storage;
        ctx.carpeta = carpeta;
        // Goes through MainGame::main instead of capturing this, so it can still be called once
        // the game is gone and then answers "clasico".
        ctx.escenarioActual = [] { return MainGame::main ? MainGame::main->escenarioActual() : std::string("clasico"); };
        DataLoader::configura(ctx);
        Lenguaje::initLenguaje();

        DataManager::Entorno env;
        env.storage = storage;
        env.carpetaMedia = carpeta;
        env.claveRespaldo = settings.fallbackKey;
        env.escenarioActual = ctx.escenarioActual;
        env.onError = [this](const std::string& texto, const std::string& imagen) { onError(texto, imagen); };
        env.onDesbloquea = [this] { onDesbloquea(); };
        env.onGuardadoFallido = [this](const std::string& error) {
            setFatalError("the game is not saved: " + error);
            // Told over the screen that comes next (at start-up the menu is not there yet).
            std::weak_ptr<engine::DisplayObject> self = sharedThis();
            // The weak pointer is tested when the delayed call runs, so a game destroyed in
            // between is neither touched nor kept alive by the juggler.
            app_.juggler().delayCall([self, this] { if (self.lock()) onError(Lenguaje::L("noguardado")); }, 0);
        };
        env.juggler = app_.jugglerPtr();
        io_ = std::make_shared<DataManager>(std::move(env));
        ctx.io = io_;
        DataLoader::configura(ctx);

        app_.stage().addEventListener(engine::Event::ACTIVATE, [this](engine::Event&) { onActiva(); });
        app_.stage().addEventListener(engine::Event::DEACTIVATE, [this](engine::Event&) { onDesactiva(); });

        auto ads = engine::AdExtension::instance();
        if (ads && ads->isSupported()) {
            ads->setErrorCallback(nullptr);
            ads->init(settings.adUnitId);
            ads->requestInterstitial();
        }
    }
    onMenu();
}

void MainGame::escuchaTeclado() {
    ControlTeclado::Enlaces enlaces;
    enlaces.pantalla = [this]() -> engine::DisplayObjectPtr { return historial_.empty() ? nullptr : historial_.back(); };
    enlaces.ambito = [this] { return ambitoTeclado(); };
    teclado_ = std::make_unique<ControlTeclado>(app_, std::move(enlaces));
    // From the very first frame no key does anything by itself; the back key goes to the top-most
    // screen (nothing while the art loads).
    teclaAbajo_ = app_.stage().addEventListener(engine::Event::KEY_DOWN, [this](engine::Event& e) {
        // Done before any decision, so even a key that nobody uses has no default effect.
        e.preventDefault();
        e.stopPropagation();
        auto& k = static_cast<engine::KeyboardEvent&>(e);
        // The control sees repeats because a held arrow key keeps moving the choice. Past it,
        // repeats are dropped, so holding back or pause acts once per press.
        if (teclado_->tecla(k.keyCode(), true, k.isRepeat())) return;
        if (k.isRepeat()) return;
        if (k.keyCode() == engine::KeyCode::PAUSE) onTeclaPausa();
        else onBackButton(k.keyCode());
    });
    // Releases must be passed on as well: the control ends its simulated touch when the key that
    // began it comes up.
    teclaArriba_ = app_.stage().addEventListener(engine::Event::KEY_UP, [this](engine::Event& e) {
        e.stopPropagation();
        auto& k = static_cast<engine::KeyboardEvent&>(e);
        teclado_->tecla(k.keyCode(), false, false);
    });
    addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { teclado_->actualiza(); });
}

// Picks whose buttons the keys choose among. A Pausa on top with its column hidden is looked
// through: with the game and Pausa as the two children, the answer is child 0, the game. With the
// column visible, Pausa itself is the scope.
engine::DisplayObject* MainGame::ambitoTeclado() const {
    const int n = numChildren();
    if (n == 0) return nullptr;
    engine::DisplayObject* top = getChildAt(-1);
    auto* p = dynamic_cast<Pausa*>(top);
    if (p && !p->columnaVisible()) return n >= 2 ? getChildAt(n - 2) : nullptr;
    return top;
}

// Acts only while Pausa is the top child, so the key does nothing under a popup or the loading
// screen.
void MainGame::onTeclaPausa() {
    if (numChildren() == 0) return;
    if (auto* p = dynamic_cast<Pausa*>(getChildAt(-1))) p->onBackButton();
}

void MainGame::logScreen(const engine::DisplayObjectPtr& screen, const char* what) {
    if (screen) EventLog::log("screen", {{"name", nombrePantalla(*screen)}, {"state", what}});
}

// The history restarts with the menu as its root, which drops whatever the last game left in it.
void MainGame::onMenu() {
    menu_ = pantallas::crearMenu();
    addChild(menu_);
    historial_.clear();
    historial_.push_back(menu_);
    logScreen(menu_, "shown");
    pantallas::playMusic();
    if (!opciones_.autoStart.empty()) {
        escenarioActual_ = opciones_.autoStart;
        // Cleared before the game starts, so that coming back to the menu later does not start the
        // stage again.
        opciones_.autoStart.clear();
        // As from the stage selection, which a player reaches once the tutorial is behind them.
        sinTutorial_ = true;
        onCrearJuego();
    }
}

// Unlike a full screen, an overlay leaves what lies beneath on the display.
void MainGame::pushOverlay(engine::DisplayObjectPtr pantalla) {
    if (!pantalla) return;
    addChild(pantalla);
    historial_.push_back(pantalla);
    logScreen(pantalla, "shown");
}

void MainGame::cambiaPantalla(const std::string& nombre) {
    if (nombre == "jugar") {
        // The tutorial game starts at once while it is due; otherwise the stage selection.
        const bool tutorial = io_ && io_->getTutorial();
        if (tutorial || !RegistroPantallas::busca("escenarios")) onCrearJuego();
        else muestraPantalla("escenarios");
    } else if (nombre == "jugartienda") {
        if (!juego_) {
            onCrearJuego();
            return;
        }
        while (!historial_.empty() && historial_.back() != juego_) regresaPantalla();
        // With a history of menu, game, board and shop, the loop closes the shop and then the
        // board, so the game is on top when it is told to play on.
        pantallas::jugarTienda(juego_);
    } else {
        muestraPantalla(nombre);
    }
}

// Overlays are created afresh on every call, while full screens are kept by name in completas_ and
// reused. alMostrar runs on each showing, before the screen is added, so a reused screen can be
// refreshed.
void MainGame::muestraPantalla(const std::string& nombre) {
    const EntradaPantalla* e = RegistroPantallas::busca(nombre);
    if (!e || !e->crea) return;
    if (e->tipo == EntradaPantalla::Tipo::Encima) {
        auto p = e->crea();
        if (p && e->alMostrar) e->alMostrar(*p);
        pushOverlay(std::move(p));
        return;
    }
    // A reference into the map: storing the new screen through it caches it. If creation yields
    // null the entry stays empty and the next call tries again.
    auto& guardada = completas_[nombre];
    if (!guardada) guardada = e->crea();
    if (!guardada) return;
    if (!historial_.empty() && historial_.back() != guardada) {
        // A game covered by a full screen (the shop from the results board) takes its pause button along.
        if (juego_ && historial_.back() == juego_ && pausa_) pausa_->removeFromParent();
        historial_.back()->removeFromParent();
    }
    if (e->alMostrar) e->alMostrar(*guardada);
    addChild(guardada);
    historial_.push_back(guardada);
    logScreen(guardada, "shown");
}

void MainGame::showTop() {
    if (historial_.empty()) return;
    auto top = historial_.back();
    addChild(top); // added if it had been removed, moved to the top otherwise
    // Added after the game, so the pause button ends up above it.
    if (juego_ && top == juego_ && pausa_) addChild(pausa_);
}

// The last entry is never removed, so there is always a screen to go back to.
void MainGame::regresaPantalla() {
    if (historial_.size() <= 1) return;
    auto popped = historial_.back();
    historial_.pop_back();
    popped->removeFromParent();
    logScreen(popped, "closed");
    showTop();
}

void MainGame::onBackButton(int keyCode) {
    if (keyCode != engine::KeyCode::BACK && keyCode != engine::KeyCode::BACKSPACE) return;
    if (numChildren() == 0) return;
    auto* top = dynamic_cast<PantallaBase*>(getChildAt(-1));
    if (top) top->onBackButton(); // the loading screen is no PantallaBase: nothing happens
}

// Clears the display and the main art, then shows the loading screen while the round is prepared.
// The game enters the history only in onJuegoCreado, once it reports itself complete.
void MainGame::onCrearJuego() {
    pantallas::stopMusic();
    if (menu_) {
        menu_->removeFromParent();
        logScreen(menu_, "closed");
        menu_.reset();
    }
    // Whatever screen is shown (the stage selection, the shop) leaves the display; the history stays.
    for (auto& p : historial_)
        if (p && p->parent() == this) {
            p->removeFromParent();
            logScreen(p, "closed");
        }
    Arte::unloadMain();
    for (auto it = completas_.begin(); it != completas_.end();) {
        const EntradaPantalla* e = RegistroPantallas::busca(it->first);
        // Screens marked hastaJuego, and names no longer registered, are dropped here; the others
        // survive the game. erase returns the next iterator, so the loop must not advance it
        // again.
        it = (!e || e->hastaJuego) ? completas_.erase(it) : std::next(it);
    }
    cargando_ = Cargando::create();
    addChild(cargando_);
    pantallas::loadEscenarioSonido(escenarioActual_);
    juego_ = pantallas::crearJuego(escenarioActual_);
    if (!juego_) {
        setFatalError("no round controller for stage " + escenarioActual_);
        return;
    }
    pantallas::onceComplete(juego_, [this] { onJuegoCreado(); });
}

// The loading screen is only taken off the display, not released, so onRegresaMenu can show the
// same one again.
void MainGame::onJuegoCreado() {
    if (cargando_) cargando_->removeFromParent();
    pantallas::jugar(juego_);
    addChild(juego_);
    if (pausa_) addChild(pausa_);
    historial_.push_back(juego_);
    logScreen(juego_, "shown");
}

// The game leaves the display before it is disposed of, and the loading screen covers the gap. The
// history is left alone until loadMain calls init and onMenu resets it.
void MainGame::onRegresaMenu() {
    sinTutorial_ = false;
    if (!cargando_) cargando_ = Cargando::create();
    addChild(cargando_);
    if (juego_) {
        juego_->removeFromParent();
        logScreen(juego_, "closed");
        pantallas::dispose(juego_);
        juego_.reset();
    }
    if (pausa_) pausa_->removeFromParent();
    pantallas::unloadEscenarioSonido();
    Arte::loadMain([this] { init(); });
}

// Covers the running game with the loading screen until it reports itself complete.
void MainGame::onActualizaEspeciales() {
    if (!cargando_) cargando_ = Cargando::create();
    addChild(cargando_);
    if (juego_)
        pantallas::onceComplete(juego_, [this] {
            if (cargando_) cargando_->removeFromParent();
        });
}

void MainGame::onMusica() { pantallas::swapMusica(pausa_); }
void MainGame::onFX() { pantallas::swapFX(pausa_); }

void MainGame::onError(const std::string& mensaje, const std::string& imagen) {
    pushOverlay(pantallas::crearError(mensaje, imagen.empty() ? "error" : imagen));
}

// The buy-stage window of a locked card and the unlock celebration, stacked over whatever is shown.
void MainGame::onCompraEscenario(const std::string& escenario) { muestraPantalla("compra_" + escenario); }
void MainGame::onDesbloquea() { muestraPantalla("desbloquea"); }

void MainGame::showAd() {
    if (auto ads = engine::AdExtension::instance()) avanzaAnuncios(adcounter_, *ads);
}

// From 0, the first call only counts, the second requests an advert, and the third shows it if it
// is ready and starts over at 0. If it is not ready the count keeps rising, and the first later
// call that finds one ready shows it.
void avanzaAnuncios(int& adcounter, engine::AdExtension& ads) {
    if (!ads.isSupported()) return;
    // The extension's errors are swallowed: whatever failed, no advert is shown and the game goes on.
    ads.setErrorCallback(nullptr);
    adcounter++;
    if (ads.isInterstitialReady() && adcounter >= 3) {
        ads.showInterstitial();
        adcounter = 0;
    } else if (adcounter == 2) {
        ads.requestInterstitial();
    }
}

// Sound stops in every case, but the pause is asked for only when the game is on the display, not
// while it loads or a full screen covers it.
void MainGame::onDesactiva() {
    pantallas::desactivaSonido();
    if (juego_ && juego_->parent() == this) pantallas::pausaPorDesactivacion(pausa_);
}

// Only the music comes back by itself; nothing here lifts the pause.
void MainGame::onActiva() { pantallas::resumeMusic(); }

} // namespace volt
