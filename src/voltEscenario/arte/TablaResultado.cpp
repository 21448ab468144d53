/*
 * Shows the result of a game of three throws and records it. terminaJuego is the entry: it clears
 * what an earlier game left running, saves the score, fills the texts and drops the board in from
 * above; when the total has counted up, muestraTrofeo follows if the game earned a place. Clock,
 * container, save store and actions come from entorno_, with the running game as fallback.
 * mostrada_ is true while the board is open and keeps the buttons from acting twice. Achievement
 * popups are placed in the container, beside the board.
 */
#include "voltEscenario/arte/TablaResultado.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/NumberText.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "util/RandomXY.h"
#include "voltClasico/interfaz/ReglasFin.h"
#include "voltEscenario/arte/MonedasLogroFin.h"
#include "voltEscenario/arte/TablaScoreResultado.h"
#include "voltTilin/MainGame.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/arte/EmisorParticulas.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/Logro.h"
#include "voltTilin/displayUtil/ScoreTabla.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Ventana.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace volt {

namespace {

constexpr std::uint32_t kCrema = Boton::kCrema;
constexpr float kGrados = float(std::numbers::pi / 180);

// Layout inside the window (window space: 0..750 x 0..550).
constexpr float kFilaY[3] = {105, 175, 245};
constexpr float kTotalY = 320;
constexpr float kColumnaMonedas = 325;
constexpr float kImagenX = 462, kImagenY = 105;
constexpr float kBotonesY = 482, kBotonMenuX = 680;

// Auto scale lets long translations and large numbers shrink into the box instead of being cut.
engine::TextFieldPtr texto(engine::Sprite& destino, float x, float y, float w, float h, float size,
                           engine::HAlign align = engine::HAlign::Left, const char* fuente = "BestFontEvar70") {
    auto t = engine::TextField::create(w, h, "", fuente, size, kCrema);
    t->setHAlign(align);
    t->setAutoScale(true);
    t->setPosition(x, y);
    destino.addChild(t);
    return t;
}

engine::ImagePtr imagen(engine::Sprite& destino, const char* nombre, float x, float y, float escala = 1) {
    auto i = engine::Image::create(Arte::assets().getTexture(nombre));
    i->setScale(escala);
    i->setPosition(x, y);
    destino.addChild(i);
    return i;
}

std::string monedasTexto(double m) { return "x " + TablaResultado::numero(m); }

} // namespace

std::shared_ptr<TablaResultado> TablaResultado::create(std::uint32_t color) { return create(color, Entorno{}); }

std::shared_ptr<TablaResultado> TablaResultado::create(std::uint32_t color, Entorno entorno) {
    return std::make_shared<TablaResultado>(color, std::move(entorno));
}

// construye runs inside the constructor, so nothing in it may call sharedThis(); the buttons
// capture this instead and live in the board's own panel.
TablaResultado::TablaResultado(std::uint32_t color, Entorno entorno) : entorno_(std::move(entorno)) {
    construye(color);
}

TablaResultado::~TablaResultado() = default;

// The shop button is shown only with a shop action, so it has to follow a change of surroundings.
void TablaResultado::setEntorno(Entorno entorno) {
    entorno_ = std::move(entorno);
    if (bpersonalizar_) bpersonalizar_->setVisible(bool(entorno_.tienda));
}

void TablaResultado::construye(std::uint32_t color) {
    setName("resultados");
    // The window with its contents sits left of the centre, the score column to its right.
    panel_ = engine::Sprite::create();
    // Puts the board's origin at its centre, so scaling keeps it centred and terminaJuego can
    // place it by its middle.
    panel_->setPosition(-kAncho / 2, -kAlto / 2);
    addChild(panel_);
    auto& p = *panel_;
    p.addChild(Ventana::create(kAnchoVentana, kAltoVentana, true, color));

    nivel_ = texto(p, 25, 16, kAnchoVentana - 50, 75, 70, engine::HAlign::Center);

    for (int i = 0; i < 3; ++i) {
        const float y = kFilaY[i];
        imagen(p, "resultado_vida", 90, y);
        intentos_[i] = texto(p, 165, y - 2, 150, 64, 55);
        imagen(p, "moneda", kColumnaMonedas, y + 14, 0.5f);
        monedas_[i] = texto(p, kColumnaMonedas + 37, y + 6, 90, 48, 40);
        monedas_[i]->setText("x 0");
    }
    imagen(p, "resultado_mas", 26, kFilaY[2] + 2);
    imagen(p, "resultado_igual", 26, kTotalY + 16);
    total_ = texto(p, 90, kTotalY, 230, 75, 70);
    imagen(p, "moneda", kColumnaMonedas - 8, kTotalY + 14, 0.75f);
    totalm_ = texto(p, kColumnaMonedas + 45, kTotalY + 12, 88, 50, 40);

    // Starts without a texture; cargaImagenNivel fills it after each game.
    imgNivel_ = engine::Image::create(nullptr);
    imgNivel_->setSize(kImagenNivel, kImagenNivel);
    imgNivel_->setPosition(kImagenX, kImagenY);
    p.addChild(imgNivel_);

    // The coin balance.
    auto caja = engine::Sprite::create();
    caja->setPosition(30, 440);
    caja->addChild(Ventana::create(300, 82, true, color));
    imagen(*caja, "moneda", 14, 9);
    texto(*caja, 86, 6, 196, 30, 30, engine::HAlign::Left, "BestFontEvar")->setText(Lenguaje::L("btotal"));
    totalmonedas_ = texto(*caja, 86, 34, 196, 44, 40);
    p.addChild(caja);

    auto& a = Arte::assets();
    auto boton = [&](const char* textura, float escala, float cx, void (TablaResultado::*accion)()) {
        auto b = Boton::create(a.getTexture(textura), Boton::sinArgumentos([this, accion] { (this->*accion)(); }));
        b->setScale(escala);
        // width() and height() already include the scale, so setScale has to come first for the
        // button to be centred on cx.
        b->setPosition(cx - b->width() / 2, kBotonesY - b->height() / 2);
        p.addChild(b);
        return b;
    };
    bmenu_ = boton("boton_menu", 0.75f, kBotonMenuX, &TablaResultado::onMenu);
    bpersonalizar_ = boton("boton_personalizar", 1, kBotonMenuX - kEntreBotones, &TablaResultado::onPersonalizar);
    breiniciar_ = boton("boton_reiniciar", 0.75f, kBotonMenuX - 2 * kEntreBotones, &TablaResultado::onReiniciar);
    bpersonalizar_->setVisible(bool(entorno_.tienda));

    for (int i = 0; i < kFilas; ++i) {
        scores_[i] = TablaScoreResultado::create();
        scores_[i]->setPosition(kAnchoVentana + 10, 8 + kEntreFilas * i);
        p.addChild(scores_[i]);
    }
}

// --- what the board reaches ------------------------------------------------------------------

engine::DisplayObjectContainer* TablaResultado::contenedor() const {
    // The container is held weakly. If it is gone or was not given, the current round is used,
    // which may be null, so callers check.
    if (auto c = entorno_.contenedor.lock()) return c.get();
    return VoltEscenario::actual();
}

engine::Juggler& TablaResultado::reloj() const {
    return entorno_.juggler ? *entorno_.juggler : VoltEscenario::juggler();
}

DataManager* TablaResultado::io() const {
    if (entorno_.io) return entorno_.io;
    return MainGame::main ? MainGame::main->io() : nullptr;
}

std::string TablaResultado::escenario() const {
    std::string e = entorno_.escenario ? entorno_.escenario()
                                       : (MainGame::main ? MainGame::main->escenarioActual() : std::string());
    // Only the two stage folders exist; the name also becomes part of a file path.
    return e == "terror" ? "terror" : "clasico";
}

// --- rules -----------------------------------------------------------------------------------

double TablaResultado::monedasLanzamiento(double metros) { return ReglasFin::monedasLanzamiento(metros); }

// Text key of a level name: level 3 gives "nivelt3" on the terror stage and "nivel3" otherwise.
std::string TablaResultado::claveNivel(const std::string& escenario, int nivel) {
    return (escenario == "terror" ? "nivelt" : "nivel") + std::to_string(nivel);
}

std::string TablaResultado::rutaNivel(const std::string& escenario, int nivel) {
    // Pictures run from 1 to 11, so 0 becomes nivel1.png and 14 becomes nivel11.png.
    const int k = nivel < 1 ? 1 : (nivel > 11 ? 11 : nivel);
    return Arte::mediaDir() + "/" + (escenario == "terror" ? "terror" : "clasico") + "/level/nivel" +
           std::to_string(k) + ".png";
}

// Star count and force for a place. First place gets {35, 15}, fifth {15, 12}; places past the
// tenth share the last entry, and 0, a game without a place, gets no stars.
TablaResultado::Estrellas TablaResultado::estrellasDe(int lugar) {
    static constexpr Estrellas kTabla[10] = {{35, 15}, {30, 15}, {25, 14}, {20, 13}, {15, 12},
                                             {10, 10}, {8, 8},   {6, 6},   {4, 4},   {2, 2}};
    if (lugar < 1) return {0, 0};
    return kTabla[lugar > 10 ? 9 : lugar - 1];
}

// Zero, negative zero and values that are not finite all read "0".
std::string TablaResultado::numero(double v) {
    if (!std::isfinite(v) || v == 0) return "0";
    return engine::shortestText(v);
}

// --- the end of a game -----------------------------------------------------------------------

void TablaResultado::terminaJuego(double s1, double s2, double s3) {
    // Keeps the board alive while it changes parents and outside callbacks run.
    auto vivo = sharedThis();
    if (entorno_.showAd) entorno_.showAd();
    else if (MainGame::main) MainGame::main->showAd();

    auto& reloj = this->reloj();
    // The board is reused, so stars, count and movement still pending from the previous game are
    // cancelled before new ones start.
    reloj.removeDelayedCalls(&claveEstrellas_);
    detieneConteo();
    reloj.removeTweens(this);
    if (trofeo_) {
        reloj.removeTweens(trofeo_.get());
        trofeo_->removeFromParent();
        trofeo_.reset();
    }
    if (auto* c = contenedor()) c->addChild(vivo);

    const std::string esc = escenario();
    const double total = s1 + s2 + s3;
    const int k = RandomXY::getNivel(total);
    nivel_->setText(Lenguaje::L(claveNivel(esc, k)));

    const double s[3] = {s1, s2, s3};
    double coins = 0;
    // Coins are worked out per throw and then added; they are not derived from the total distance.
    for (int i = 0; i < 3; ++i) {
        const double m = monedasLanzamiento(s[i]);
        coins += m;
        intentos_[i]->setText(numero(s[i]) + " m");
        monedas_[i]->setText(monedasTexto(m));
    }
    // The count below starts from zero, and the text matches it until the first step.
    total_->setText("0 m");
    totalm_->setText(monedasTexto(coins));

    DataManager* io = this->io();
    int place = 0;
    // Saving comes before the balance and the high scores are read, so both include this game. The
    // returned place is 1 for the best; 0 means no place, and also no save store.
    if (io) place = io->guardaScore(total, coins);
    else std::fprintf(stderr, "volt: results board without a save store, the game is not recorded\n");
    totalmonedas_->setText(monedasTexto(io ? io->monedas : 0));

    static const std::vector<double> kVacia;
    const std::vector<double>& alto = io ? io->getAlto() : kVacia;
    for (int i = 0; i < kFilas; ++i) {
        auto& fila = *scores_[i];
        // Rows beyond the saved scores are hidden, since an earlier game may have filled them.
        if (std::size_t(i) >= alto.size()) {
            fila.setVisible(false);
            continue;
        }
        fila.setVisible(true);
        // Places count from 1 and rows from 0: place 2 highlights row 1.
        fila.setScore(std::to_string(i + 1) + ".", numero(alto[i]) + " m", i == place - 1);
        fila.setImagen(Arte::assets().getTexture("nivel" + std::to_string(RandomXY::getNivel(alto[i]))));
    }

    registro_ = Registro{esc, s1, s2, s3, total, k, place, coins, io ? io->monedas : 0};

    // The total counts up, then the trophy comes.
    totalAux = 0;
    // The tweens capture a bare this; the guard ties them to the board's lifetime.
    std::weak_ptr<void> guarda = weak_from_this();
    reloj.tween(&totalAux, 2, engine::Transitions::easeOut)
        ->animate([this] { return float(totalAux); },
                  [this](float v) {
                      totalAux = v;
                      // Whole metres while counting: 123.4 shows 123 and 123.5 shows 124. The
                      // exact total stays in registro_.
                      total_->setText(numero(std::floor(totalAux + 0.5)) + " m");
                  },
                  float(total))
        .setOnComplete([this, place] { muestraTrofeo(place); })
        .setGuard(guarda);

    const Colocacion sitio = colocacion();
    // The scale must be set before the start height, which is computed from scaleY().
    setScale(sitio.escala);
    setX(float(VoltMain::screenWidth) / 2);
    // With the origin at the centre, this puts the lower edge exactly at the top of the screen, so
    // the board starts out of sight.
    setY(-kAlto * scaleY() / 2);
    reloj.tween(this, 1, engine::Transitions::easeOutBack)
        ->animate([this] { return y(); }, [this](float v) { setY(v); }, sitio.centroY)
        .setGuard(guarda);

    cargaImagenNivel(esc, k);
    // A board that is already open gets new results without logging a second opening.
    if (!mostrada_) EventLog::log("screen", {{"name", name()}, {"state", "shown"}});
    mostrada_ = true;

    // Called last, when texts, record and animation are in place.
    if (entorno_.onRegistrado) entorno_.onRegistrado(registro_);
}

// Finds the scale and centre height for a screen of sw by sh. The board shrinks to fit but is not
// enlarged, and it leaves the centre only when it would touch the score display.
TablaResultado::Colocacion TablaResultado::coloca(float sw, float sh, const engine::Rectangle& hud) {
    Colocacion c;
    float s = 1;
    if (kAlto > sh && sh > 0) s = sh / kAlto;
    // Tested with the scale already reduced for the height, so the second reduction satisfies both
    // sides.
    if (kAncho * s > sw && sw > 0) s = sw / kAncho;
    c.escala = s;
    c.centroY = sh / 2;
    const engine::Rectangle tabla{(sw - kAncho * s) / 2, (sh - kAlto * s) / 2, kAncho * s, kAlto * s};
    const engine::Rectangle libre{hud.x - kMargenHud, hud.y - kMargenHud, hud.width + 2 * kMargenHud,
                                  hud.height + 2 * kMargenHud};
    // Without a score display, or with one clear of the board, the centred place stands.
    if (hud.isEmpty() || !tabla.intersects(libre)) return c;
    // Below the scores: the board takes the height under them, never more than its own.
    const float arriba = hud.bottom() + kMargenHud, abajo = sh - kMargenHud;
    const float alto = abajo - arriba;
    // No room left under the scores, so the centred place is kept.
    if (alto <= 0) return c;
    if (kAlto * s > alto) c.escala = alto / kAlto;
    // The margins cancel out: with the scores ending at 100 on a screen 600 high, the centre is at
    // 350.
    c.centroY = (arriba + abajo) / 2;
    return c;
}

TablaResultado::Colocacion TablaResultado::colocacion() const {
    const engine::Rectangle hud = entorno_.zonaHud ? entorno_.zonaHud() : engine::Rectangle{};
    return coloca(float(VoltMain::screenWidth), float(VoltMain::screenHeight), hud);
}

// Loads the level picture later, from the main thread's queue, so the board can appear without
// waiting for the file. The weak pointer lets the board go away in the meantime.
void TablaResultado::cargaImagenNivel(const std::string& escenario, int k) {
    imgNivel_->setTexture(nullptr); // empty until this game's picture arrives
    const std::uint64_t carga = ++cargaNivel_;
    std::weak_ptr<TablaResultado> destino = std::static_pointer_cast<TablaResultado>(sharedThis());
    const std::string ruta = rutaNivel(escenario, k);
    engine::MainThreadQueue::instance().post([destino, ruta, carga] {
        auto t = destino.lock();
        // Only the latest request counts. If a second game ends before the first picture loads,
        // the first finds the counter at 2 instead of 1 and gives up.
        if (!t || t->cargaNivel_ != carga) return;
        std::string error;
        auto tex = engine::Texture::fromFile(ruta, 1, &error);
        if (!tex) {
            // The picture stays empty, and the rest of the board is unaffected.
            std::fprintf(stderr, "volt: level picture: %s\n", error.c_str());
            return;
        }
        t->imgNivel_->setTexture(std::move(tex));
        t->imgNivel_->resetTexCoords();
        // Set again so the new picture fills the same square whatever its own size.
        t->imgNivel_->setSize(kImagenNivel, kImagenNivel);
    });
}

// The count is registered under the address of totalAux. Removing it also drops its completion, so
// no trophy appears for a count that was stopped.
void TablaResultado::detieneConteo() { reloj().removeTweens(&totalAux); }

// --- trophy ----------------------------------------------------------------------------------

void TablaResultado::muestraTrofeo(int lugar) {
    // A game without a place gets no trophy, sound or stars.
    if (lugar <= 0) return;
    auto& a = Arte::assets();
    auto& reloj = this->reloj();
    if (trofeo_) {
        reloj.removeTweens(trofeo_.get());
        trofeo_->removeFromParent();
    }
    trofeo_ = engine::Sprite::create();
    trofeo_->setTouchable(false);
    auto copa = [&](const char* nombre, float dx, float dy, std::optional<std::uint32_t> tinte) {
        auto i = engine::Image::create(a.getTexture(nombre));
        // Centred pivots keep shadow, cup and shine lined up, and let the whole trophy turn about
        // its middle.
        i->setPivot(i->width() / 2, i->height() / 2);
        i->setPosition(dx, dy);
        if (tinte) i->setColor(*tinte);
        trofeo_->addChild(i);
    };
    copa("trofeo", 3, 3, kSombra);
    copa("trofeo", 0, 0, ScoreTabla::colorLugar(lugar));
    copa("trofeobrillo", 0, 0, std::nullopt);
    const std::string leyenda = Lenguaje::L("snuevoscore") + " #" + std::to_string(lugar);
    // The caption is drawn twice, first as a shadow 3 units down and to the right, then in cream
    // on top.
    for (int capa = 0; capa < 2; ++capa) {
        auto t = engine::TextField::create(kAnchoLeyenda, kAltoLeyenda, leyenda, "BestFontEvar70", kAltoLeyenda,
                                           capa == 0 ? kSombra : kCrema);
        t->setAutoScale(true);
        t->setPosition(-kAnchoLeyenda / 2 + (capa == 0 ? 3 : 0), 62 + (capa == 0 ? 3 : 0));
        trofeo_->addChild(t);
    }
    trofeo_->setPosition(kTrofeoX, kTrofeoY);
    trofeo_->setScale(2);
    trofeo_->setRotation(16 * kGrados);
    addChild(trofeo_);

    auto* tr = trofeo_.get();
    // The trophy lands by shrinking from double size while it swings from 16 to -16 degrees.
    reloj.tween(tr, 0.5, engine::Transitions::easeOut)
        ->animate([tr] { return tr->scaleX(); }, [tr](float v) { tr->setScale(v); }, 1)
        .animate([tr] { return tr->rotation(); }, [tr](float v) { tr->setRotation(v); }, -16 * kGrados)
        .setGuard(std::weak_ptr<engine::Sprite>(trofeo_));

    ServiciosUI::playInterfaz("firework");

    std::weak_ptr<TablaResultado> w = std::static_pointer_cast<TablaResultado>(sharedThis());
    // The stars come a quarter of a second later. The call is filed under claveEstrellas_ so that
    // leaving the board or ending another game can cancel it, and it holds the board weakly.
    reloj.delayCall(
        [w, lugar] {
            auto t = w.lock();
            if (!t) return;
            auto* c = t->contenedor();
            if (!c) c = t->parent();
            if (!c) return;
            const auto e = estrellasDe(lugar);
            auto emisor = EmisorParticulas::create(Arte::assets().getTexture("estrella"), e.cantidad, e.fuerza,
                                                   e.fuerza, ScoreTabla::colorLugar(lugar));
            const engine::Point centro{float(VoltMain::screenWidth) / 2, float(VoltMain::screenHeight) / 2};
            // The burst belongs at the middle of the screen, so the point is converted to the
            // container's space; off the stage that conversion has no meaning and the raw point is
            // used.
            const engine::Point p = c->stage() ? c->globalToLocal(centro) : centro;
            emisor->setPosition(p.x, p.y);
            c->addChild(emisor);
        },
        0.25, &claveEstrellas_);
}

// --- buttons ---------------------------------------------------------------------------------

void TablaResultado::onReiniciar() {
    if (!mostrada_) return; // a second press while the board leaves starts nothing more
    mostrada_ = false;
    EventLog::log("screen", {{"name", name()}, {"state", "closed"}});
    // Starting a game may drop the container's hold on the board, which is still needed below.
    auto vivo = sharedThis();
    auto& reloj = this->reloj();
    detieneConteo();
    reloj.removeDelayedCalls(&claveEstrellas_);
    reloj.removeTweens(this);

    if (entorno_.jugar) entorno_.jugar();
    else if (auto* j = VoltEscenario::actual()) j->jugar();

    // Set up after the new game has started, which may have emptied the round's clock.
    std::weak_ptr<TablaResultado> w = std::static_pointer_cast<TablaResultado>(vivo);
    // The clock is asked for again here, since the new game may have changed which one applies.
    this->reloj()
        .tween(this, 1, engine::Transitions::easeInBack)
        ->animate([this] { return y(); }, [this](float v) { setY(v); }, -kAlto * scaleY() / 2)
        .setOnComplete([w] {
            // If another game has ended meanwhile the board is open again and must stay.
            if (auto t = w.lock(); t && !t->mostrada_) t->removeFromParent();
        })
        .setGuard(std::weak_ptr<void>(w));
}

void TablaResultado::onMenu() {
    if (!mostrada_) return;
    mostrada_ = false;
    EventLog::log("screen", {{"name", name()}, {"state", "closed"}});
    // removeFromParent may release the last other owner, and members are still used after it.
    auto vivo = sharedThis();
    auto& reloj = this->reloj();
    detieneConteo();
    reloj.removeDelayedCalls(&claveEstrellas_);
    reloj.removeTweens(this);
    // Leaves at once, without the exit movement onReiniciar uses.
    removeFromParent();
    if (entorno_.menu) entorno_.menu();
    else if (MainGame::main) MainGame::main->onRegresaMenu();
}

void TablaResultado::onPersonalizar() {
    // The shop opens over the board: mostrada_ stays true, so the other buttons still work
    // afterwards.
    if (mostrada_ && entorno_.tienda) entorno_.tienda();
}

// --- achievement popups ----------------------------------------------------------------------

SecuenciaLogros::Vista TablaResultado::vistaLogros() {
    // The sequence may outlive the board; its callbacks then do nothing.
    std::weak_ptr<TablaResultado> w = std::static_pointer_cast<TablaResultado>(sharedThis());
    SecuenciaLogros::Vista v;
    v.muestra = [w](const SecuenciaLogros::Popup& p) {
        if (auto t = w.lock()) t->muestraLogro(p);
    };
    v.quita = [w] {
        if (auto t = w.lock()) t->quitaLogro();
    };
    return v;
}

void TablaResultado::muestraLogro(const SecuenciaLogros::Popup& popup) {
    // One popup at a time: the previous one goes before the new one is built.
    quitaLogro();
    const float sw = float(VoltMain::screenWidth), sh = float(VoltMain::screenHeight);
    logro_ = displayUtil::Logro::create("", popup.titulo, popup.texto, std::to_string(popup.monedas));
    logro_->done();
    // Placed 50 units below its final height; the tween lifts it while it fades in.
    logro_->setPosition((sw - logro_->ancho()) / 2, sh - 100 - displayUtil::Logro::kAlto);
    logro_->setAlpha(0);
    monedasLogro_ = MonedasLogroFin::create();
    monedasLogro_->setPosition((sw - monedasLogro_->ancho()) / 2, logro_->y() - 100);
    monedasLogro_->setAlpha(0);
    monedasLogro_->setMonedas(0);
    // Without a container the popup is built but not displayed.
    if (auto* c = contenedor()) {
        c->addChild(logro_);
        c->addChild(monedasLogro_);
    }

    auto& reloj = this->reloj();
    auto* l = logro_.get();
    reloj.tween(l, 0.5)
        ->animate([l] { return l->alpha(); }, [l](float v) { l->setAlpha(v); }, 1)
        .animate([l] { return l->y(); }, [l](float v) { l->setY(v); }, l->y() - 50)
        .setGuard(std::weak_ptr<displayUtil::Logro>(logro_));
    auto* m = monedasLogro_.get();
    std::weak_ptr<MonedasLogroFin> gm = monedasLogro_;
    // The coin counter follows a quarter of a second after the popup, and its number runs from 0.5
    // s to 1.5 s. These are separate tweens because their timing and easing differ.
    reloj.tween(m, 0.5, engine::Transitions::easeOutBack)
        ->animate([m] { return m->alpha(); }, [m](float v) { m->setAlpha(v); }, 1)
        .animate([m] { return m->y(); }, [m](float v) { m->setY(v); }, m->y() - 50)
        .setDelay(0.25)
        .setGuard(gm);
    reloj.tween(m, 1, engine::Transitions::easeOut)
        ->animate([m] { return float(m->monedas()); }, [m](float v) { m->setMonedas(v); }, float(popup.monedas))
        .setDelay(0.5)
        .setGuard(gm);
}

// The popup and its counter are children of the container, so removing the board does not remove
// them. Calling this with nothing shown does nothing.
void TablaResultado::quitaLogro() {
    auto& reloj = this->reloj();
    if (logro_) {
        reloj.removeTweens(logro_.get());
        logro_->removeFromParent();
        logro_.reset();
    }
    if (monedasLogro_) {
        reloj.removeTweens(monedasLogro_.get());
        monedasLogro_->removeFromParent();
        monedasLogro_.reset();
    }
}

} // namespace volt
