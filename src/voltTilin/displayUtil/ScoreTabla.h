#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace volt {

// One row of a high-score table: a 630 x 65 panel with the text and a trophy at each end, tinted
// with the colour of the place.
class ScoreTabla : public engine::Sprite {
public:
    static constexpr float kAncho = 630, kAlto = 65;

    // The trophy colour of a place (1 gold, 2 silver, 3 bronze ...); shared with the results board.
    static std::uint32_t colorLugar(int lugar);

    static std::shared_ptr<ScoreTabla> create(const std::string& score, int lugar);
    ScoreTabla(const std::string& score, int lugar);

    const engine::TextFieldPtr& texto() const { return texto_; }
    const engine::ImagePtr& trofeoIzquierdo() const { return trofeos_[0]; }
    const engine::ImagePtr& trofeoDerecho() const { return trofeos_[1]; }

private:
    engine::TextFieldPtr texto_;
    engine::ImagePtr trofeos_[2];
};

} // namespace volt
