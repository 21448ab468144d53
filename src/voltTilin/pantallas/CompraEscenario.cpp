/*
 * Shows an overlay about a locked stage: a dark veil and a sliding group with the picture, a text
 * row and, for "terror" only, a row with a price button. The constructor builds the group from top
 * to bottom, then sizes the panel behind it from the result. Pressing the price leads to compra,
 * which spends the coins through the save store, closes the overlay and passes the outcome on
 * through ServiciosUI; the back button just closes it.
 */
#include "voltTilin/pantallas/CompraEscenario.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "engine/animation/Transitions.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Ventana.h"
#include "voltTilin/pantallas/Escenarios.h"
#include "voltTilin/RegistroPantallas.h"

namespace volt {

// Asked for as "compra_" + the stage of the locked card (MainGame::onCompraEscenario).
[[maybe_unused]] const bool registrado = RegistroPantallas::registra("compra_terror", {.crea = [] {
    return CompraEscenario::create("terror");
}, .alMostrar = {}});
// The registry receives a lambda, not a screen, so no art or text is looked up during static
// initialisation.
[[maybe_unused]] const bool registradoProximos = RegistroPantallas::registra("compra_proximos", {.crea = [] {
    return CompraEscenario::create("proximos");
}, .alMostrar = {}});

namespace {
constexpr std::uint32_t kOcre = 0x996E03, kVerde = 0x59A61F;
constexpr float kArriba = 10;        // the picture below the group's top
constexpr float kSegundaFila = 105;  // the purchase row below the picture
constexpr float kRegresar = 58;
} // namespace

std::shared_ptr<CompraEscenario> CompraEscenario::create(const std::string& escenario) {
    return std::make_shared<CompraEscenario>(escenario);
}

// Adds one row to the group and returns it so that more children can be placed in its own
// coordinates. Needs grupo_ to exist already; campo may be null when the caller has no use for the
// text field.
engine::SpritePtr CompraEscenario::fila(float y, const std::string& texto, float anchoTexto,
                                        engine::TextFieldPtr* campo) {
    const float W = float(VoltMain::screenWidth);
    auto f = engine::Sprite::create();
    f->addChild(Ventana::create(W - 300, kAltoFila, true, kOcre));
    auto t = engine::TextField::create(anchoTexto, kAltoFila - 20, texto, "BestFontEvar70", 50, Boton::kCrema);
    t->setAutoScale(true);
    t->setPosition(20, 10);
    t->setTouchable(false);
    f->addChild(t);
    f->setPosition(150, y);
    grupo_->addChild(f);
    if (campo) *campo = t;
    return f;
}

CompraEscenario::CompraEscenario(std::string escenario) : escenario_(std::move(escenario)) {
    setName("compraescenario");
    auto& a = Arte::assets();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    auto velo = engine::Quad::create(W, H, 0x000000);
    velo->setAlpha(0.75f);
    addChild(velo);

    grupo_ = engine::Sprite::create();
    // Added empty as the group's first child, to keep a place behind the picture and rows for the
    // panel, whose height is not known yet.
    auto contenido = engine::Sprite::create();
    grupo_->addChild(contenido);
    auto imagen = engine::Image::create(a.getTexture("e_" + escenario_));
    imagen->setPosition((W - imagen->width()) / 2, kArriba);
    grupo_->addChild(imagen);
    const float bajoImagen = kArriba + imagen->height();
    const bool terror = escenario_ == "terror";
    fila(bajoImagen + 10, Lenguaje::L(terror ? "desscore" : "desproximos"), W - 340, &texto_);
    if (terror) {
        precio_ = Boton::create(a.getTexture("boton_blanco"), Boton::sinArgumentos([this] { compra(); }));
        precio_->setColor(kVerde);
        // The label is written out apart from kPrecio, the amount compra charges, so the two have
        // to change together.
        precio_->setTexto("1000", 50, (precio_->height() - 55) / 2);
        // Leaves room for the button: with W 1000 and a 200-point button the text spans 20 to 460
        // in a 700-point row, and the button starts at 485.
        const float anchoTexto = W - 340 - precio_->width() - 20;
        auto f = fila(bajoImagen + kSegundaFila, Lenguaje::L("desmonedas"), anchoTexto, nullptr);
        precio_->setPosition(W - 300 - precio_->width() - 15, (kAltoFila - precio_->height()) / 2);
        f->addChild(precio_);
    }

    // The panel behind, 30 points taller than the group, with the back button at its corner.
    const float altoGrupo = grupo_->height() + kArriba;
    // The group's height was taken before the panel and back button joined it, so neither inflates
    // the panel or the centring. Starting at -15, the extra 30 points split evenly above and
    // below.
    auto panel = Ventana::create(W - 200, altoGrupo + 30);
    panel->setPosition(100, -15);
    contenido->addChild(panel);
    auto regresar = Boton::create(a.getTexture("boton_regresar"), Boton::sinArgumentos([this] { onBackButton(); }));
    regresar->setScale(kRegresar / regresar->height());
    regresar->setPosition(105, -10);
    grupo_->addChild(regresar);

    // From its top at the middle of the screen up to the centre.
    const float destino = (H - altoGrupo) / 2;
    // With H 800 and a 500-point group the slide runs from 400 to 150.
    grupo_->setY(H / 2);
    addChild(grupo_);
    if (auto* app = engine::App::current()) {
        auto* g = grupo_.get();
        // easeOutBack overshoots the destination slightly before settling on it.
        auto tw = app->juggler().tween(g, kEntrada, engine::Transitions::easeOutBack);
        tw->animate([g] { return g->y(); }, [g](float v) { g->setY(v); }, destino);
        tw->setGuard(grupo_);
    } else {
        grupo_->setY(destino);
    }
}

// The flag lets a screen go back only once, however many presses arrive. The local shared pointer
// keeps this object alive until the call returns, as going back may release its last owner.
void CompraEscenario::cierra() {
    if (cerrado_) return;
    cerrado_ = true;
    auto vivo = sharedThis();
    ServiciosUI::regresaPantalla();
}

void CompraEscenario::onBackButton() { cierra(); }

// After cierra the object may be gone, so the rest uses only the local io and static calls, no
// members.
void CompraEscenario::compra() {
    if (cerrado_) return;
    DataManager* io = ServiciosUI::io();
    // The order matters: coins are spent only after the store is known to exist and the stage is
    // still closed.
    if (io && !io->escenarioAbierto() && io->comprar(DataManager::kTerror, kPrecio)) {
        EventLog::log("purchase", {{"id", DataManager::kTerror}, {"price", kPrecio}, {"monedas", io->monedas}});
        // The stage screen may not exist; when it does, its lock is removed before this overlay
        // closes and reveals it.
        if (auto* e = Escenarios::actual()) e->quitaCandado();
        cierra();
        ServiciosUI::onDesbloquea();
        return;
    }
    cierra();
    if (io && io->escenarioAbierto()) return;  // already open: nothing to buy
    // Reached when the purchase failed or there is no save store.
    ServiciosUI::onError(Lenguaje::L("tb_compra"), "t_monedas");
}

} // namespace volt
