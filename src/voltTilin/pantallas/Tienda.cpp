/*
 * Builds the shop screen once and then switches its right side between the category tiles and one
 * category's list. A tap on a row reaches onCompraEquipa, which pays if needed and then either
 * equips at once or, for a special, opens the swap mode, where the tapped slot goes to
 * cambiaEspecial. Equipment is changed in place through references taken from ServiciosUI::io(),
 * so guardaArchivo has to follow each change. categoria_ (empty for the tiles) and espvisible_
 * (the swap mode) decide what the back button does and whether a tap counts.
 */
#include "voltTilin/pantallas/Tienda.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "data/Equipo.h"
#include "engine/animation/Transitions.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "voltTilin/RegistroPantallas.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Background.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/BotonSprite.h"
#include "voltTilin/displayUtil/ItemTienda.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Tripulacion.h"
#include "voltTilin/displayUtil/Ventana.h"
#include "voltTilin/pantallas/Subtienda.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace volt {

// Created at its first showing and kept for the run; refreshed at every showing.
[[maybe_unused]] const bool registrado = RegistroPantallas::registra(
    "tienda", {.tipo = EntradaPantalla::Tipo::Completa,
               .crea = [] { return Tienda::create(); },
               .alMostrar = [](engine::DisplayObject& p) { static_cast<Tienda&>(p).actualiza(); },
               .hastaJuego = false});

namespace {
constexpr std::uint32_t kOcre = 0x996E03;
constexpr float kAltoBoton = 58, kMargenBoton = 5;
constexpr float kAnchoMonedas = 300, kAltoMonedas = 165;

float anchoIzquierda() { return float(VoltMain::screenWidth) * 2 / 5; }
float altoBarra() { return BarraTitulo::kYRiel + 24; }

// Null when no app is running; especialesEnable then has to set its end state without tweens.
engine::Juggler* reloj() {
    auto* app = engine::App::current();
    return app ? &app->juggler() : nullptr;
}

std::string nombreEscenario() { return Lenguaje::L("e" + ServiciosUI::escenarioActual()); }

std::string monedasTexto(double m) {
    char b[40];
    // %.0f alone would round up: floor makes 12.7 coins read "x 12", not "x 13".
    std::snprintf(b, sizeof b, "x %.0f", std::floor(m));
    return b;
}
} // namespace

const std::array<std::string, 6>& Tienda::categorias() {
    // The order fixes the tile places in construyeGrid, and each name is also part of the "tb_"
    // texture and text keys, so renaming one means renaming those and the entry in
    // Subtienda::prefijo.
    static const std::array<std::string, 6> c = {"cascos", "caras", "trajes", "naves", "especiales", "items"};
    return c;
}

std::shared_ptr<Tienda> Tienda::create() { return std::make_shared<Tienda>(); }

Tienda::Tienda() {
    setName("tienda");
    addChild(Background::create());
    // The list scrolls under the title bar, so it lies right above the backdrop.
    subtienda_ = Subtienda::create();
    // Hidden until abreCategoria fills it.
    subtienda_->setVisible(false);
    addChild(subtienda_);

    barra_ = BarraTitulo::create("", [this] { onBackButton(); });
    addChild(barra_);
    auto& a = Arte::assets();
    jugar_ = Boton::create(a.getTexture("boton_blanco"), Boton::sinArgumentos([] {
                               ServiciosUI::cambiaPantalla("jugartienda");
                           }));
    jugar_->setColor(kOcre);
    jugar_->setTexto(Lenguaje::L("bcomenzar"), 50, (jugar_->height() - 55) / 2);
    // Brings the button to the height of 58: a button 116 high gets the scale 0.5.
    jugar_->setScale(kAltoBoton / jugar_->height());
    jugar_->setPosition(float(VoltMain::screenWidth) - jugar_->width() - kMargenBoton, kMargenBoton);
    addChild(jugar_);
    // The title keeps clear of the play button (and, to stay centred, of as much on the left).
    const float margen = jugar_->width() + 2 * kMargenBoton;
    auto& titulo = *barra_->campoTitulo();
    // On a screen 1000 wide with a margin of 210, the field starts at 210 and is 580 wide, which
    // leaves 210 on the right too. The lower limit of 100 keeps the width positive on a narrow
    // screen.
    titulo.setFieldSize(std::max(100.0f, float(VoltMain::screenWidth) - 2 * margen), titulo.fieldHeight());
    titulo.setX(margen);

    construyeIzquierda();
    construyeGrid();
    construyeSwap();
    ponTitulo();
}

void Tienda::construyeIzquierda() {
    auto& a = Arte::assets();
    const float LW = anchoIzquierda(), H = float(VoltMain::screenHeight);
    // The space under the bar is cut into two equal halves, the preview centred in the upper and
    // the coin box in the lower: a height of 600 and a bar of 100 give halves of 250.
    const float barra = altoBarra(), mitad = (H - barra) / 2;

    tripulacion_ = Tripulacion::create(LW - 20);
    // A preview taller than its half starts at the bar instead of sliding up under it.
    tripulacion_->setPosition((LW - tripulacion_->width()) / 2,
                              barra + std::max(0.0f, (mitad - tripulacion_->altoPanel()) / 2));
    addChild(tripulacion_);

    auto caja = engine::Sprite::create();
    caja->addChild(Ventana::create(kAnchoMonedas, kAltoMonedas));
    auto etiqueta = engine::TextField::create(kAnchoMonedas - 40, 34, Lenguaje::L("btotal"), "BestFontEvar", 30,
                                              Boton::kCrema);
    etiqueta->setAutoScale(true);
    etiqueta->setPosition(20, 22);
    caja->addChild(etiqueta);
    auto moneda = engine::Image::create(a.getTexture("moneda"));
    moneda->setPosition(28, 68);
    caja->addChild(moneda);
    monedas_ = engine::TextField::create(kAnchoMonedas - 120, 75, "x 0", "BestFontEvar70", 70, Boton::kCrema);
    monedas_->setAutoScale(true);
    monedas_->setHAlign(engine::HAlign::Left);
    monedas_->setPosition(104, 62);
    caja->addChild(monedas_);
    // With halves of 250 under a bar of 100, the box top is 100 + 250 + (250 - 165) / 2 = 392.5.
    const float cajaY = barra + mitad + (mitad - kAltoMonedas) / 2;
    caja->setPosition((LW - kAnchoMonedas) / 2, cajaY);
    caja->setTouchable(false);
    addChild(caja);

    // The four specials between the preview and the coins; they react only in the swap mode.
    filaEspeciales_ = engine::Sprite::create();
    const float bajoPreview = tripulacion_->y() + tripulacion_->altoPanel();
    // This y is the middle line of the icons, halfway between preview and coin box; each button is
    // moved up by half its icon's height to sit on it.
    filaEspeciales_->setY((bajoPreview + cajaY) / 2);
    for (int i = 0; i < 4; ++i) {
        auto icono = engine::Image::create(a.getTexture("ee_empty"));
        // Pivot and position are the same half size, so the picture still begins at the corner of
        // its base, while any scaling or turning would go about its centre.
        icono->setPivot(icono->width() / 2, icono->height() / 2);
        icono->setPosition(icono->width() / 2, icono->height() / 2);
        auto base = engine::Sprite::create();
        base->addChild(icono);
        // i is captured by value: the callback outlives the loop and needs its own slot number.
        auto b = BotonSprite::create(base, [this, i](engine::TouchEvent&, const std::any&) { cambiaEspecial(i); });
        // The icon centres divide the left side into fifths: at a width of 400 they lie at 80,
        // 160, 240 and 320.
        b->setPosition(LW * float(i + 1) / 5 - icono->width() / 2, -icono->height() / 2);
        b->enable(false);
        filaEspeciales_->addChild(b);
        especiales_[std::size_t(i)] = b;
        iconos_[std::size_t(i)] = icono;
    }
    addChild(filaEspeciales_);
}

void Tienda::construyeGrid() {
    auto& a = Arte::assets();
    const int W = VoltMain::screenWidth, H = VoltMain::screenHeight;
    const float barra = altoBarra();
    // W / 5 is a whole-number division. A width of 1000 gives tiles of 180; a width of 800 would
    // give 140, so the minimum of 170 applies.
    const float tw = float(std::max(170, W / 5 - 20));
    const float th = float(std::max(230, int((float(H) - barra) / 2 - 20)));
    const float alto = (float(H) - barra) / 2;
    grid_ = engine::Sprite::create();
    for (int i = 0; i < 6; ++i) {
        const std::string tipo = categorias()[std::size_t(i)];
        auto base = engine::Sprite::create();
        base->addChild(Ventana::create(tw, th));
        auto pic = engine::Image::create(a.getTexture("tb_" + tipo));
        // Centres the picture in the part above the caption, which takes the lowest 80, but never
        // nearer than 15 to the top edge.
        pic->setPosition((tw - pic->width()) / 2, std::max(15.0f, (th - 80 - pic->height()) / 2));
        base->addChild(pic);
        auto t = engine::TextField::create(tw - 20, 65, Lenguaje::L("tb_" + tipo), "BestFontEvar70", 60, Boton::kCrema);
        t->setAutoScale(true);
        t->setPosition(10, th - 80);
        base->addChild(t);
        auto tile = BotonSprite::create(base, [this, tipo](engine::TouchEvent&, const std::any&) { abreCategoria(tipo); });
        // Reading order, three to a row: index 4 (especiales) gives column 1, row 1.
        const int col = i % 3, fila = i / 3;
        // Columns begin at two fifths, where the left panel ends. With a width of 1000, column 1
        // begins at 600, and a tile of 180 is centred in its 200 at x = 610.
        const float colX = float(W) * float(2 + col) / 5;
        tile->setPosition(colX + (float(W) / 5 - tw) / 2, barra + alto * float(fila) + (alto - th) / 2);
        grid_->addChild(tile);
        tiles_[std::size_t(i)] = tile;
    }
    addChild(grid_);
}

void Tienda::construyeSwap() {
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    espaux_ = engine::Sprite::create();
    auto velo = engine::Quad::create(W, H, 0x000000);
    velo->setAlpha(0.75f);
    espaux_->addChild(velo);
    auto t = engine::TextField::create(W, 75, Lenguaje::L("tb_eequipa"), "BestFontEvar70", 70, Boton::kCrema);
    t->setAutoScale(true);
    t->setTouchable(false);
    // 37 is about half the field's height of 75, which puts the middle of the text at a quarter of
    // the screen.
    t->setY(H / 4 - 37);
    espaux_->addChild(t);
    // The veil takes every touch outside the row of specials.
    espaux_->addEventListener(engine::Event::TOUCH, [](engine::Event& e) { e.stopPropagation(); });
    espaux_->setVisible(false);
    espaux_->setAlpha(0);
    addChild(espaux_);
    // Matches the hidden veil and the disabled slot buttons; from here on especialesEnable changes
    // all three together.
    espvisible_ = false;
}

void Tienda::ponTitulo() {
    const std::string base = categoria_.empty() ? Lenguaje::L("tb_titulo") : Lenguaje::L("tb_" + categoria_);
    barra_->setTitulo(base + " - " + nombreEscenario());
}

void Tienda::ponMonedas() {
    auto* io = ServiciosUI::io();
    // Without a data manager the field shows zero coins.
    monedas_->setText(monedasTexto(io ? io->monedas : 0));
}

void Tienda::ponIconoEspecial(int slot, const std::string& id) {
    auto& icono = iconos_[std::size_t(slot)];
    // The texture name is the id with an "e" in front: "e_empty" would give "ee_empty", the
    // picture the slots start with.
    icono->setTexture(Arte::assets().getTexture("e" + id));
    icono->readjustSize();
}

void Tienda::actualiza() {
    // The swap mode is left first, so a special chosen at an earlier showing cannot be placed
    // after the stage has changed.
    if (espvisible_) especialesEnable(false);
    if (!categoria_.empty() && subtienda_->escenario() != ServiciosUI::escenarioActual()) muestraGrid();
    ponMonedas();
    if (auto* io = ServiciosUI::io()) {
        tripulacion_->actualiza(io->itemsEquipados());
        const Especiales& esp = io->espEquipados();
        for (int i = 0; i < 4; ++i) ponIconoEspecial(i, esp[std::size_t(i)]);
    }
    ponTitulo();
    // categoria_ is read again here because muestraGrid may just have emptied it; scrolling is set
    // up only for a list that stayed open.
    if (!categoria_.empty()) ScrollUtil::addScroll(subtienda_);
}

void Tienda::abreCategoria(const std::string& tipo) {
    // An unknown category leaves the screen as it was, since no list could be built for it.
    if (Subtienda::prefijo(tipo).empty()) return;
    grid_->setVisible(false);
    categoria_ = tipo;
    // item_ may point to a row that the coming reset drops, so it is cleared first.
    item_ = nullptr;
    subtienda_->reset(tipo, [this](ItemTienda& fila) { onCompraEquipa(fila); });
    subtienda_->setVisible(true);
    ponTitulo();
}

void Tienda::muestraGrid() {
    if (espvisible_) especialesEnable(false);
    ScrollUtil::removeScroll();
    subtienda_->setVisible(false);
    grid_->setVisible(true);
    // Must come before ponTitulo, which chooses the title by whether categoria_ is empty.
    categoria_.clear();
    item_ = nullptr;
    ponTitulo();
}

// Every way of equipping meets in the equipa lambda, so a purchase and a plain equip differ only
// in what runs before it. The pointer comparison refuses a row object that is no longer the one
// listed under its id.
void Tienda::onCompraEquipa(ItemTienda& fila) {
    auto* io = ServiciosUI::io();
    // Only a row of the open list of the current stage's catalogue.
    if (!io || espvisible_ || subtienda_->fila(fila.id) != &fila ||
        subtienda_->escenario() != ServiciosUI::escenarioActual() || fila.id.rfind(Subtienda::prefijo(categoria_), 0) != 0)
        return;
    item_ = &fila;
    // Subtienda::reset keeps only ids with their category's prefix, and of the six prefixes "e_"
    // alone starts with 'e'.
    const bool esEspecial = fila.id[0] == 'e';
    auto equipa = [&] {
        if (esEspecial) {
            // This only opens the swap mode. The write below then stores the purchase at most;
            // cambiaEspecial writes again when a slot has been chosen.
            onEquipaEspecial(fila.id);
        } else {
            // All marks go before the new one is set; in the other order the reset would remove it
            // again.
            subtienda_->resetEquipado();
            fila.cambiaEquipado();
            onEquipa(fila);
        }
        // One write for the whole action, the purchase included.
        io->guardaArchivo();
    };
    // A price of zero counts as owned here as it does in the list's sorting, so free items skip
    // the purchase.
    if (io->isComprado(fila.id) || fila.monedas == 0) {
        equipa();
        return;
    }
    // Nothing on the screen changes until comprar has accepted. When it refuses, the row and the
    // coins stay as they are and the message below appears.
    if (io->comprar(fila.id, fila.monedas, false)) {
        EventLog::log("purchase", {{"id", fila.id}, {"price", fila.monedas}, {"monedas", io->monedas}});
        ponMonedas();
        fila.cambiaComprado();
        equipa();
        return;
    }
    ServiciosUI::onError(Lenguaje::L("tb_compra"), "t_monedas");
}

// Changes the data and the preview but does not save; onCompraEquipa writes the file afterwards.
// slot serves the log entry alone.
void Tienda::onEquipa(ItemTienda& item) {
    auto* io = ServiciosUI::io();
    if (!io || item.id.empty()) return;
    Equipo& eq = io->itemsEquipados();
    int slot = -1;
    // The first letter stands for the category, as in Subtienda::prefijo: "c_" is caras, "t_" is
    // trajes.
    switch (item.id[0]) {
    case 's':
        eq.casco = item.id;
        tripulacion_->ponCasco(item.id);
        slot = 0;
        break;
    case 'c':
        eq.cara = item.id;
        tripulacion_->ponCara(item.id);
        slot = 1;
        break;
    case 't':
        eq.traje = item.id;
        tripulacion_->ponTraje(item.id);
        slot = 2;
        break;
    case 'n':
        // The vehicle and everything that describes it, together.
        eq.nave = item.id;
        eq.x = item.xcor;
        eq.y = item.ycor;
        eq.p = item.pos;
        eq.reb = item.reb;
        eq.tur = item.tur;
        tripulacion_->ponNave(item.id, item.xcor, item.ycor, item.pos);
        slot = 3;
        break;
    case 'p':
        eq.item = item.id;
        tripulacion_->ponItem(item.id);
        slot = 7;
        break;
    default:
        // Specials end here too, with nothing changed and nothing logged, because they need a slot
        // from the swap mode.
        return;
    }
    EventLog::log("equip", {{"stage", ServiciosUI::escenarioActual()}, {"slot", slot}, {"id", item.id}});
}

// The equipment stays untouched until a slot is tapped; leaving the swap mode by the back button
// drops the choice.
void Tienda::onEquipaEspecial(const std::string& id) {
    idEspTemp_ = id;
    especialesEnable(true);
}

void Tienda::cambiaEspecial(int slot) {
    auto* io = ServiciosUI::io();
    if (!espvisible_ || !io || slot < 0 || slot > 3) return;
    Especiales& esp = io->espEquipados();
    const std::string id = idEspTemp_;
    // A special stands in one slot only.
    if (id.empty() || std::find(esp.begin(), esp.end(), id) != esp.end()) {
        especialesEnable(false);
        return;
    }
    // A copy, since the slot itself is overwritten below.
    const std::string anterior = esp[std::size_t(slot)];
    ponIconoEspecial(slot, id);
    // The old special can be marked as merely owned because it stood in this slot and no other.
    subtienda_->cambiaEquipado(anterior, id);
    esp[std::size_t(slot)] = id;
    io->guardaArchivo();
    EventLog::log("equip", {{"stage", ServiciosUI::escenarioActual()}, {"special", slot}, {"id", id}});
    especialesEnable(false);
}

// The state and the buttons switch at once and the animation follows, so taps obey the new mode
// even while the row is still moving.
void Tienda::especialesEnable(bool b) {
    espvisible_ = b;
    for (auto& e : especiales_) e->enable(b);
    auto* j = reloj();
    auto* fila = filaEspeciales_.get();
    auto* aux = espaux_.get();
    if (j) {
        // Tweens of an earlier switch would pull against the new ones, and a closing fade left
        // running would hide the veil after a quick reopening.
        j->removeTweens(fila);
        j->removeTweens(aux);
    }
    const float LW = anchoIzquierda(), W = float(VoltMain::screenWidth);
    const float escala = b ? kEscalaFila : 1;
    // With a width of 1000 the left side is 400; enlarged by 1.5 it takes 600, so x = 200 centres
    // it. Closing returns it to 0.
    const float x = b ? (W - LW * kEscalaFila) / 2 : 0;
    if (b) {
        // Over everything but the row of specials.
        addChild(espaux_);
        // Added after the veil so that it lies above it; otherwise the veil would take the taps
        // meant for the slots.
        addChild(filaEspeciales_);
        espaux_->setVisible(true);
    }
    // Without a clock nothing would ever move, so the end values are set directly.
    if (!j) {
        fila->setScale(escala);
        fila->setX(x);
        aux->setAlpha(b ? 1 : 0);
        aux->setVisible(b);
        return;
    }
    auto tf = j->tween(fila, kSwap, engine::Transitions::easeOutBack);
    tf->animate([fila] { return fila->scaleX(); }, [fila](float v) { fila->setScale(v); }, escala);
    tf->animate([fila] { return fila->x(); }, [fila](float v) { fila->setX(v); }, x);
    // The setters hold a raw pointer, so the guard binds the tween to the life of the sprite.
    tf->setGuard(filaEspeciales_);
    auto ta = j->tween(aux, kSwap, engine::Transitions::linear);
    ta->animate([aux] { return aux->alpha(); }, [aux](float v) { aux->setAlpha(v); }, b ? 1.0f : 0.0f);
    ta->setGuard(espaux_);
    // The veil is hidden only once it has faded out; hiding it at the start would cut the fade
    // off.
    if (!b) ta->setOnComplete([aux] { aux->setVisible(false); });
}

void Tienda::onBackButton() {
    // Each press goes back one step: out of the swap mode, then from the list to the tiles, then
    // off the screen.
    if (espvisible_) especialesEnable(false);
    else if (!categoria_.empty()) muestraGrid();
    else ServiciosUI::regresaPantalla();
}

} // namespace volt
