/*
 * Shows the running score above three launch rows, each an icon with that launch's distance.
 * construye() lays everything out and ends in reset(), which blanks the rows; setScore() then
 * updates the top line and setResultado() fills one row, neither touching the other's text.
 * zonaOcupada() measures the texts and icons as they stand, so its answer changes with them.
 */
#include "voltEscenario/arte/VidasHolder.h"

#include "voltEscenario/FinRonda.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>

namespace volt {

namespace {
constexpr float kMargen = 10;
constexpr float kAltoScore = 32;
constexpr float kAltoFila = 28;
} // namespace

std::shared_ptr<VidasHolder> VidasHolder::create() {
    auto v = std::shared_ptr<VidasHolder>(new VidasHolder());
    v->construye();
    return v;
}

void VidasHolder::construye() {
    score_ = engine::TextField::create(260, kAltoScore, "", "BestFontEvar", 30);
    score_->setHAlign(engine::HAlign::Left);
    score_->setPosition(kMargen, 4);
    addChild(score_);
    auto icono = VoltEscenario::textura("vidas");
    // One row per launch, the icon scaled to the row, the text centred beside it: the three rows
    // end above the pause button, which stands at y 120.
    const float alto = kAltoFila;
    // Scaling comes first because the next loop reads the scaled width to place the text. An icon
    // 52 high gets 26 / 52 = 0.5; one of 26 or less keeps its size.
    for (std::size_t i = 0; i < 3; ++i) {
        iconos_[i] = engine::Image::create(icono);
        const float h = iconos_[i]->height();
        if (h > alto - 2) iconos_[i]->setScale((alto - 2) / h);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const float y = 4 + kAltoScore + float(i) * alto;
        iconos_[i]->setPosition(kMargen, y);
        addChild(iconos_[i]);
        const float ancho = iconos_[i]->width();
        filas_[i] = engine::TextField::create(160, alto, "", "BestFontEvar20", 20);
        filas_[i]->setHAlign(engine::HAlign::Left);
        filas_[i]->setPosition(kMargen + ancho + 6, y);
        addChild(filas_[i]);
    }
    reset();
}

engine::Rectangle VidasHolder::zonaOcupada() const {
    engine::Rectangle zona;
    auto une = [&zona](const engine::Rectangle& r) {
        // Empty bounds are skipped so they cannot stretch the union.
        if (r.isEmpty()) return;
        zona = zona.isEmpty() ? r : zona.united(r);
    };
    auto texto = [&une](const engine::TextField& t) {
        if (t.visible()) une(t.getTransformationMatrix(nullptr).transformRect(t.textBounds()));
    };
    texto(*score_);
    for (std::size_t i = 0; i < 3; ++i) {
        if (iconos_[i]->visible()) une(iconos_[i]->getBounds(nullptr));
        texto(*filas_[i]);
    }
    return zona;
}

void VidasHolder::reset() {
    setScore(std::string_view("0"));
    for (std::size_t i = 0; i < 3; ++i) {
        scoren_[i] = 0;
        filas_[i]->setText("");
    }
}

const std::string& VidasHolder::score() const { return score_->text(); }

void VidasHolder::setScore(std::string_view s) {
    texto_.assign(s);
    texto_ += " m";
    score_->setText(texto_);
    // Text set directly matches no known distance, so the next setScore(0) writes again.
    metrosMostrados_ = -1;
}

void VidasHolder::setScore(double metros) {
    if (metros == metrosMostrados_) return;
    setScore(std::string_view(FinRonda::numero(metros)));
    // Must follow the call above, which resets it to -1; set earlier, a repeated distance would be
    // formatted every time.
    metrosMostrados_ = metros;
}

void VidasHolder::setResultado(int i, double v) {
    // Checked before the cast, which would turn -1 into a huge index.
    if (i < 0 || i > 2) return;
    scoren_[std::size_t(i)] = v;
    filas_[std::size_t(i)]->setText(FinRonda::numero(v) + " m");
}

} // namespace volt
