/*
 * Lays out an achievement panel in three columns: room for a trophy at the left, the title and
 * description in the middle, and the reward and progress at the right. A new panel starts without
 * trophy or progress text. Callers then fill the top right corner through actualizaTotal or done,
 * which write to the same field, so the later call decides what is read there.
 */
#include "voltTilin/displayUtil/Logro.h"

#include "VoltMain.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Ventana.h"

#include <algorithm>

namespace volt::displayUtil {

namespace {
constexpr float kTextoX = 125;      // clear of the trophy at the left
constexpr float kColumnaDerecha = 230; // reward and progress at the right
constexpr float kTrofeoX = 44, kTrofeoY = 8;
} // namespace

std::shared_ptr<Logro> Logro::create(std::string lid, const std::string& titulo, const std::string& descripcion,
                                     const std::string& monedas, int consecutivo) {
    return std::make_shared<Logro>(std::move(lid), titulo, descripcion, monedas, consecutivo);
}

// The width has a minimum of 125 + 230 + 100 = 455, which still leaves the middle column 90 points
// on a narrow screen.
Logro::Logro(std::string lid, const std::string& titulo, const std::string& descripcion, const std::string& monedas,
             int consecutivo_)
    : id(std::move(lid)), consecutivo(consecutivo_),
      ancho_(std::max(float(VoltMain::screenWidth) - kMargen, kTextoX + kColumnaDerecha + 100)) {
    addChild(Ventana::create(ancho_, kAlto));
    // On a screen 1000 wide the panel is 900 and this gives 535: the texts run from 125 to 660,
    // ending 10 short of the right column at 670.
    const float anchoTexto = ancho_ - kTextoX - kColumnaDerecha - 10;

    titulo_ = engine::TextField::create(anchoTexto, 34, titulo, "BestFontEvar", 30, kCrema);
    titulo_->setHAlign(engine::HAlign::Left);
    titulo_->setAutoScale(true);
    titulo_->setPosition(kTextoX, 8);
    addChild(titulo_);

    descripcion_ = engine::TextField::create(anchoTexto, 38, descripcion, "BestFontEvar70", 35, kCrema);
    descripcion_->setHAlign(engine::HAlign::Left);
    descripcion_->setAutoScale(true);
    descripcion_->setPosition(kTextoX, 40);
    addChild(descripcion_);

    auto& a = Arte::assets();
    auto moneda = engine::Image::create(a.getTexture("moneda"));
    moneda->setScale(0.5f);
    moneda->setPosition(ancho_ - kColumnaDerecha + 60, 44);
    addChild(moneda);
    recompensa_ = engine::TextField::create(kColumnaDerecha - 100, 40, "x " + monedas, "BestFontEvar70", 35, kCrema);
    recompensa_->setHAlign(engine::HAlign::Left);
    recompensa_->setAutoScale(true);
    // On a 900 panel the coin stands at 730 and this field runs from 768 to 898, so a long reward
    // shrinks by auto-scaling before it can leave the panel.
    recompensa_->setPosition(ancho_ - kColumnaDerecha + 98, 40);
    addChild(recompensa_);

    totales_ = engine::TextField::create(kColumnaDerecha - 25, 34, "", "BestFontEvar", 30, kCrema);
    totales_->setHAlign(engine::HAlign::Right);
    totales_->setAutoScale(true);
    totales_->setPosition(ancho_ - kColumnaDerecha, 6);
    addChild(totales_);
}

// The trophy's existence is the achieved flag, so progress text written later does not undo it.
bool Logro::isDone() const { return trofeo_ != nullptr; }

void Logro::done() {
    // Once only: the mark is already there when totales shows the achieved text.
    const std::string& conseguido = Lenguaje::L("lconseguido");
    // Both conditions are needed. If actualizaTotal has overwritten the text since the first call,
    // the trophy exists but the text differs, and the code below restores the text without adding
    // a second trophy.
    if (trofeo_ && totales_->text() == conseguido) return;
    auto& a = Arte::assets();
    if (!trofeo_) {
        // The shine shares the trophy's canvas, so both stand at the same place.
        trofeo_ = engine::Image::create(a.getTexture("trofeo"));
        trofeo_->setColor(kOro);
        trofeo_->setScale(0.5f);
        trofeo_->setPosition(kTrofeoX, kTrofeoY);
        // Added before the shine, so that the shine is drawn on top of the gold-tinted trophy.
        addChild(trofeo_);
        brillo_ = engine::Image::create(a.getTexture("trofeobrillo"));
        brillo_->setScale(0.5f);
        brillo_->setPosition(kTrofeoX, kTrofeoY);
        addChild(brillo_);
    }
    totales_->setText(conseguido);
    totales_->setColor(kOro);
}

// Replaces the text only. After done() the colour stays gold and the trophy remains.
void Logro::actualizaTotal(const std::string& s) { totales_->setText(s); }

} // namespace volt::displayUtil
