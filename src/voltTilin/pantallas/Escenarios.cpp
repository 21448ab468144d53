/*
 * Runs the stage selection as one screen with two states, told apart by elegida_: null means the
 * strip, otherwise it points to the picked card. Tapping an open card goes through onCarta(),
 * which sets the current stage, hides the other cards, slides the picked one aside and brings in
 * the crew panel; regresaATira() undoes this. The equipment shown comes from the saved data when
 * ServiciosUI has it, otherwise from defaults chosen by the current stage. Animations run on the
 * application's juggler, and each has a path that sets the final values directly when there is
 * none. Since both states move the same objects, old tweens are removed before new ones take over.
 */
#include "voltTilin/pantallas/Escenarios.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "data/Equipo.h"
#include "engine/animation/Transitions.h"
#include "engine/platform/App.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Background.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/EscenarioBoton.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/ServiciosUI.h"
#include "voltTilin/displayUtil/Tripulacion.h"
#include "voltTilin/RegistroPantallas.h"

#include <algorithm>

namespace volt {

// The registry hands back a plain DisplayObject when the screen is shown; the cast is valid
// because this entry's own factory creates an Escenarios.
[[maybe_unused]] const bool registrado = RegistroPantallas::registra(
    "escenarios", {.tipo = EntradaPantalla::Tipo::Completa,
                   .crea = [] { return Escenarios::create(); },
                   .alMostrar = [](engine::DisplayObject& p) { static_cast<Escenarios&>(p).reset(); }});

namespace {
constexpr std::uint32_t kPersonalizar = 0x009999, kComenzar = 0x993D3D;
constexpr float kEntreIconos = 15;  // panel picture to the row of specials
constexpr float kIcono = 60;

// Holds the latest screen without owning it. It is returned by reference so that the constructor
// and destructor can write it.
Escenarios*& vigente() {
    static Escenarios* e = nullptr;
    return e;
}

engine::Juggler* reloj() {
    auto* app = engine::App::current();
    return app ? &app->juggler() : nullptr;
}

// Moves x of `o` to `destino` on the global clock (at once without an application).
void desliza(engine::DisplayObject* o, const std::weak_ptr<void>& guarda, float destino, double segundos) {
    auto* j = reloj();
    if (!j) {
        o->setX(destino);
        return;
    }
    // The tween's lambdas use the raw object, so callers pass a reference to that same object as
    // the guard.
    auto tw = j->tween(o, segundos, engine::Transitions::easeOut);
    tw->animate([o] { return o->x(); }, [o](float v) { o->setX(v); }, destino);
    tw->setGuard(guarda);
}

// Fades in from fully transparent, whatever the alpha was before.
void aparece(engine::DisplayObject* o, const std::weak_ptr<void>& guarda, double segundos) {
    o->setAlpha(0);
    auto* j = reloj();
    if (!j) {
        o->setAlpha(1);
        return;
    }
    auto tw = j->tween(o, segundos, engine::Transitions::easeOut);
    tw->animate([o] { return o->alpha(); }, [o](float v) { o->setAlpha(v); }, 1);
    tw->setGuard(guarda);
}

// The defaults are static because a reference is returned and must outlive the call. Without saved
// data the result depends on the current stage, and any name other than "clasico" gives the terror
// set.
const Equipo& equipoActual() {
    static const Equipo clasico = Equipo::clasicoPorDefecto(), terror = Equipo::terrorPorDefecto();
    if (auto* io = ServiciosUI::io()) return io->itemsEquipados();
    return ServiciosUI::escenarioActual() == "clasico" ? clasico : terror;
}

Especiales especialesActuales() {
    if (auto* io = ServiciosUI::io()) return io->espEquipados();
    return ServiciosUI::escenarioActual() == "clasico" ? ListaEspeciales::clasico() : ListaEspeciales::terror();
}

// Without saved data the terror stage counts as locked.
bool terrorAbierto() {
    auto* io = ServiciosUI::io();
    return io && io->escenarioAbierto();
}
} // namespace

std::shared_ptr<Escenarios> Escenarios::create() { return std::make_shared<Escenarios>(); }

Escenarios* Escenarios::actual() { return vigente(); }

Escenarios::~Escenarios() {
    // A newer screen may already have taken the slot, so it is cleared only if it still points
    // here.
    if (vigente() == this) vigente() = nullptr;
}

Escenarios::Escenarios() {
    setName("escenarios");
    vigente() = this;
    auto& a = Arte::assets();
    const float H = float(VoltMain::screenHeight);
    addChild(Background::create());

    // The strip: the cards over a touch area as long as the strip, so it can be dragged anywhere.
    tira_ = engine::Sprite::create();
    // The cards stand at x = 100, 590 and 1080, so the strip is 1080 plus one card's width plus a
    // margin of 100.
    const float ancho = kPrimeraX + 2 * kEntreCartas + EscenarioBoton::kAncho + kMargenTira;
    const float arriba = BarraTitulo::kYRiel;
    area_ = engine::Quad::create(ancho, H - arriba, 0x000000);
    area_->setAlpha(0);
    area_->setY(arriba);
    tira_->addChild(area_);
    struct Carta {
        const char* nombre;
        bool cerrada;
    };
    // The order is relied on elsewhere: reset() and quitaCandado() take index 1 to be the terror
    // card. Each name also forms the keys, so "terror" gives the text "eterror" and the texture
    // "e_terror".
    const Carta datos[] = {{"clasico", false}, {"terror", !terrorAbierto()}, {"proximos", true}};
    for (int i = 0; i < 3; ++i) {
        const std::string nombre = datos[i].nombre;
        auto carta = EscenarioBoton::create(Lenguaje::L("e" + nombre), a.getTexture("e_" + nombre), nullptr, nombre,
                                            datos[i].cerrada);
        // The screen owns its cards and outlives every tap on them.
        carta->setAccion([this, c = carta.get()](engine::TouchEvent&) { onCarta(c); });
        carta->setPosition(kPrimeraX + kEntreCartas * float(i), (H - EscenarioBoton::kAlto) / 2);
        tira_->addChild(carta);
        cartas_[std::size_t(i)] = carta;
    }
    addChild(tira_);

    construyePanel();
    barra_ = BarraTitulo::create(Lenguaje::L("ptitulo"), [this] { onBackButton(); });
    addChild(barra_);

    // Back from the shop, the crew view shows what was just bought and equipped there.
    addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event& e) {
        // Reacts to this screen's own arrival on the stage, and only in the crew view, as the
        // strip shows no equipment.
        if (e.target() == this && elegida_) actualizaEquipo();
    });
}

void Escenarios::construyePanel() {
    auto& a = Arte::assets();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    const float mitad = W / 2;
    panel_ = engine::Sprite::create();
    addChild(panel_);

    tripulacion_ = Tripulacion::create(mitad - 20);
    const float anchoGrupo = tripulacion_->width();
    const float barra = BarraTitulo::kYRiel + 24;
    const float botonesY = H - kBotonesAbajo;
    const float alto = tripulacion_->altoPanel() + kEntreIconos + kIcono;
    // Centres the crew picture and icon row between the bar and the buttons. With 400 free and a
    // content height of 300 the offset is 50; with a content height of 420 it would be -10, so the
    // minimum of 10 below the bar is used and the content runs lower instead.
    const float y = std::max(barra + 10, barra + (botonesY - barra - alto) / 2);
    tripulacion_->setPosition((mitad - anchoGrupo) / 2, y);
    panel_->addChild(tripulacion_);

    // The four specials, evenly spaced across the left half under the panel picture.
    const float iconosY = y + tripulacion_->altoPanel() + kEntreIconos + kIcono / 2;
    for (int i = 0; i < 4; ++i) {
        auto img = engine::Image::create(a.getTexture("ee_empty"));
        img->setPivot(img->width() / 2, img->height() / 2);
        // Dividing by five leaves equal gaps at both ends: a half width of 500 puts the centres at
        // 100, 200, 300 and 400.
        img->setPosition(mitad * float(i + 1) / 5, iconosY);
        panel_->addChild(img);
        especiales_[std::size_t(i)] = img;
    }

    personalizar_ = Boton::create(a.getTexture("boton_jugar"), Boton::sinArgumentos([] {
                                      ServiciosUI::cambiaPantalla("tienda");
                                  }));
    personalizar_->setColor(kPersonalizar);
    personalizar_->setTexto(Lenguaje::L("bpersonalizar"), 60, (personalizar_->height() - 65) / 2 + 5);
    personalizar_->setPosition((mitad - personalizar_->width()) / 2, botonesY);
    panel_->addChild(personalizar_);

    comenzar_ = Boton::create(a.getTexture("boton_jugar"), Boton::sinArgumentos([] { ServiciosUI::onCrearJuego(); }));
    comenzar_->setColor(kComenzar);
    comenzar_->setTexto(Lenguaje::L("bcomenzar"), 70, (comenzar_->height() - 75) / 2);
    comenzar_->setPosition(mitad + (mitad - comenzar_->width()) / 2, botonesY);
    panel_->addChild(comenzar_);

    // Hidden until onCarta() has filled it for the picked stage.
    panel_->setVisible(false);
}

void Escenarios::reset() {
    auto* j = reloj();
    // A tween still moving the strip would overwrite the x set next.
    if (j) j->removeTweens(tira_.get());
    tira_->setX(0);
    if (!elegida_) ScrollUtil::addVerticalScroll(tira_);
    // Catches a purchase made since the cards were built. The check on the padlock makes repeated
    // calls harmless.
    if (terrorAbierto() && cartas_[1]->candado) quitaCandado();
}

void Escenarios::quitaCandado() { cartas_[1]->quitaCandado(); }

void Escenarios::onCarta(EscenarioBoton* carta) {
    if (elegida_) return;  // only the strip view picks
    if (carta->candado) {
        ServiciosUI::onCompraEscenario(carta->nombre);
        return;
    }
    barra_->setTitulo(Lenguaje::L("ptitulo2"));
    ScrollUtil::removeVerticalScroll();
    // Must come before actualizaEquipo(), whose defaults are chosen by the current stage.
    ServiciosUI::setEscenarioActual(carta->nombre);

    auto* j = reloj();
    for (auto& c : cartas_) {
        c->setVisible(false);
        // Fades or slides left over from regresaATira() would otherwise keep changing the cards.
        if (j) j->removeTweens(c.get());
    }
    elegida_ = carta;
    carta->setVisible(true);
    // The fade just removed may have stopped halfway, so full opacity is restored by hand.
    carta->setAlpha(1);
    carta->enable(false);
    xAnterior_ = carta->x();
    const float W = float(VoltMain::screenWidth);
    // Centres the card in the right half of the screen, then converts to the strip's coordinates.
    // With a width of 1000, a card 300 wide and the strip scrolled to -400, the screen position is
    // 500 + 100 = 600 and the target is 600 + 400 = 1000.
    const float destino = W / 2 + (W / 2 - EscenarioBoton::kAncho) / 2 - tira_->x();
    desliza(carta, carta->sharedThis(), destino, kDeslizar);

    actualizaEquipo();
    panel_->setVisible(true);
    // Start values of the entrance: transparent and 100 lower, from where the tween brings it to
    // full opacity at y = 0.
    panel_->setAlpha(0);
    panel_->setY(kBajaPanel);
    if (j) {
        j->removeTweens(panel_.get());
        auto* p = panel_.get();
        auto tw = j->tween(p, kEntradaPanel, engine::Transitions::easeOut);
        tw->animate([p] { return p->y(); }, [p](float v) { p->setY(v); }, 0);
        tw->animate([p] { return p->alpha(); }, [p](float v) { p->setAlpha(v); }, 1);
        tw->setGuard(panel_);
    } else {
        panel_->setY(0);
        panel_->setAlpha(1);
    }
}

void Escenarios::actualizaEquipo() {
    tripulacion_->actualiza(equipoActual());
    const Especiales esp = especialesActuales();
    auto& a = Arte::assets();
    for (std::size_t i = 0; i < 4; ++i) {
        auto& img = especiales_[i];
        img->setTexture(a.getTexture("e" + esp[i]));
        // The new texture may differ in size from the old one, so the size is taken from it first
        // and the pivot recomputed after, which keeps the icon centred on its slot.
        img->readjustSize();
        img->setPivot(img->width() / 2, img->height() / 2);
    }
}

void Escenarios::regresaATira() {
    barra_->setTitulo(Lenguaje::L("ptitulo"));
    ScrollUtil::addVerticalScroll(tira_);
    for (auto& c : cartas_) {
        c->setVisible(true);
        // This also starts a fade on the picked card, which is cancelled below: that card was
        // visible all along and should only slide.
        aparece(c.get(), c->sharedThis(), kDeslizar);
    }
    auto* carta = elegida_;
    // Cleared here so that taps pick a card again; the local copy is still needed for the slide
    // back.
    elegida_ = nullptr;
    carta->enable(true);
    auto* j = reloj();
    // Has to come before desliza(), or it would remove the new slide as well. It ends both the
    // fade just started and any slide to the right still running.
    if (j) j->removeTweens(carta);
    carta->setAlpha(1);
    desliza(carta, carta->sharedThis(), xAnterior_, kDeslizar);
    // Stops an entrance that is still running before the panel is hidden.
    if (j) j->removeTweens(panel_.get());
    panel_->setVisible(false);
}

void Escenarios::onBackButton() {
    if (elegida_) regresaATira();
    else ServiciosUI::regresaPantalla();
}

} // namespace volt
