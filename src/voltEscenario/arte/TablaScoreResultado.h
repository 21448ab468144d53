#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace volt {

// One high-score row of the results board: the place above the distance, and the level badge in
// the round recess at the right.
class TablaScoreResultado : public engine::Sprite {
public:
    static constexpr std::uint32_t kNormal = 0xFFEDC5;
    static constexpr std::uint32_t kMarcado = 0xFF9900;
    static constexpr float kBadgeX = 169, kBadgeY = 15;

    static std::shared_ptr<TablaScoreResultado> create();
    TablaScoreResultado();

    // Replaces both texts (and drops the old badge) when either differs from what the row shows;
    // the distance is drawn orange when `bcol`.
    void setScore(const std::string& nom, const std::string& sco, bool bcol = false);
    // Puts the level badge in its recess, replacing any badge shown.
    void setImagen(std::shared_ptr<engine::Texture> t);

    const engine::TextFieldPtr& nombre() const { return nombre_; }
    const engine::TextFieldPtr& score() const { return score_; }
    const engine::ImagePtr& imagen() const { return imagen_; }
    bool marcada() const { return score_->color() == kMarcado; }

private:
    void quitaImagen();

    engine::TextFieldPtr nombre_, score_;
    engine::ImagePtr imagen_;
};

} // namespace volt
