/*
 * Builds a score row by stacking children on a panel: the text first, then a trophy and its shine
 * at each end. The place affects only the trophy tint, looked up through colorLugar, which needs
 * no instance and so serves other screens too.
 */
#include "voltTilin/displayUtil/ScoreTabla.h"

#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/Ventana.h"

namespace volt {

std::uint32_t ScoreTabla::colorLugar(int lugar) {
    switch (lugar) {
    case 1: return 0xFFCC00;
    case 2: return 0xCCCCCC;
    case 3: return 0xCC6600;
    case 4: return 0x009966;
    case 5: return 0x666699;
    case 6: return 0x999966;
    case 7: return 0xCC9999;
    case 8: return 0x99CC99;
    case 9: return 0x9999CC;
    // Tenth place shares this colour with every number outside 1 to 9, zero and negatives
    // included, so callers need no range check.
    default: return 0x99CCFF;
    }
}

std::shared_ptr<ScoreTabla> ScoreTabla::create(const std::string& score, int lugar) {
    return std::make_shared<ScoreTabla>(score, lugar);
}

ScoreTabla::ScoreTabla(const std::string& score, int lugar) {
    addChild(Ventana::create(kAncho, kAlto));
    texto_ = engine::TextField::create(kAncho, 55, score, "BestFontEvar70", 50, Boton::kCrema);
    texto_->setAutoScale(true);
    texto_->setY(5);
    addChild(texto_);
    auto& a = Arte::assets();
    const float xs[2] = {44, 530};
    for (int i = 0; i < 2; ++i) {
        auto trofeo = engine::Image::create(a.getTexture("trofeo"));
        trofeo->setColor(colorLugar(lugar));
        trofeo->setScale(0.4f);
        trofeo->setX(xs[i]);
        addChild(trofeo);
        // The shine stays untinted and must be added after its trophy, at the same x and scale, to
        // lie over it.
        auto brillo = engine::Image::create(a.getTexture("trofeobrillo"));
        brillo->setScale(0.4f);
        brillo->setX(xs[i]);
        addChild(brillo);
        trofeos_[i] = trofeo;
    }
}

} // namespace volt
