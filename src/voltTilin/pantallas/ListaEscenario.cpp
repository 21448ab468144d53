/*
 * Builds the frame of a list screen: a holder that scrolls, with the stage selector at its top,
 * under a title bar that stays put. A pick in the selector goes to muestra, while eligeEscenario
 * records the stage and retitles the bar.
 */
#include "voltTilin/pantallas/ListaEscenario.h"

#include "voltTilin/displayUtil/Background.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/SelectorEscenario.h"
#include "voltTilin/displayUtil/ServiciosUI.h"

namespace volt {

// Keeps a reference to io, which must outlive the screen.
ListaEscenario::ListaEscenario(DataManager& io, const std::string& nombre) : io_(io) {
    setName(nombre);
    addChild(Background::create());
    holder_ = engine::Sprite::create();
    addChild(holder_);
    barra_ = BarraTitulo::create("", [this] { onBackButton(); });
    addChild(barra_);

    area_ = engine::Quad::create(1, 1, 0);
    area_->setAlpha(0);
    holder_->addChild(area_);
    selector_ = SelectorEscenario::create([this](const std::string& e) { muestra(e); });
    selector_->setY(barra_->height() + kHueco);
    holder_->addChild(selector_);
    // First free y below the selector, with the same gap as above it.
    yInicial_ = selector_->y() + selector_->height() + kHueco;
}

void ListaEscenario::eligeEscenario(const std::string& escenario, const std::string& clave) {
    // Any key other than "terror" counts as "clasico".
    escenario_ = escenario == "terror" ? "terror" : "clasico";
    barra_->setTitulo(tituloDeEscenario(clave, escenario_));
}

void ListaEscenario::reset() {
    holder_->setY(0);
    ScrollUtil::addScroll(holder_);
}

void ListaEscenario::onBackButton() { ServiciosUI::regresaPantalla(); }

} // namespace volt
