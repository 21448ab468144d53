#include "voltEscenario/arte/TablaScoreResultado.h"

#include "voltTilin/arte/Arte.h"

namespace volt {

std::shared_ptr<TablaScoreResultado> TablaScoreResultado::create() { return std::make_shared<TablaScoreResultado>(); }

TablaScoreResultado::TablaScoreResultado() {
    addChild(engine::Image::create(Arte::assets().getTexture("tabla_score")));
    // The two texts share the dark inset at x 8-163.
    nombre_ = engine::TextField::create(155, 30, "", "BestFontEvar", 30, kNormal);
    nombre_->setHAlign(engine::HAlign::Right);
    nombre_->setAutoScale(true);
    nombre_->setPosition(4, 5);
    addChild(nombre_);
    score_ = engine::TextField::create(155, 45, "", "BestFontEvar70", 45, kNormal);
    score_->setHAlign(engine::HAlign::Right);
    score_->setAutoScale(true);
    score_->setPosition(4, 34);
    addChild(score_);
}

void TablaScoreResultado::setScore(const std::string& nom, const std::string& sco, bool bcol) {
    if (nom != nombre_->text() || sco != score_->text()) {
        nombre_->setText(nom);
        score_->setText(sco);
        quitaImagen();
    }
    // The mark follows the call even when the texts stay: the same score may be the new one now.
    score_->setColor(bcol ? kMarcado : kNormal);
}

void TablaScoreResultado::setImagen(std::shared_ptr<engine::Texture> t) {
    quitaImagen();
    if (!t) return;
    imagen_ = engine::Image::create(std::move(t));
    imagen_->setPosition(kBadgeX, kBadgeY);
    addChild(imagen_);
}

void TablaScoreResultado::quitaImagen() {
    if (!imagen_) return;
    imagen_->removeFromParent();
    imagen_.reset();
}

} // namespace volt
