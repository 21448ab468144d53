#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>
#include <vector>

namespace volt {

class Boton;

// The main menu: the cover picture filling the screen, the play, achievements, high-score and
// options buttons hanging from an anchor on the cover, and the maker's two link buttons at the
// bottom left. The back key asks whether to leave.
class Menu : public engine::Sprite, public PantallaBase {
public:
    // The maker's video channel and social page addresses are product settings (Settings).
    static std::shared_ptr<Menu> create(std::string linkVideo, std::string linkSocial);
    Menu(std::string linkVideo, std::string linkSocial);

    void onBackButton() override;

    // The cover's scale and the anchor the buttons hang from, in screen points.
    float escala() const { return escala_; }
    float anclaX() const { return anclaX_; }
    float anclaY() const { return anclaY_; }
    // The cover's left edge on screen (negative when it is wider than the screen).
    float portadaX() const { return portadaX_; }
    const engine::SpritePtr& portada() const { return portada_; }
    // play, achievements, high scores, options, video channel, social page
    const std::vector<std::shared_ptr<Boton>>& botones() const { return botones_; }

private:
    engine::SpritePtr portada_;
    std::vector<std::shared_ptr<Boton>> botones_;
    float escala_ = 1, anclaX_ = 0, anclaY_ = 0, portadaX_ = 0;
};

} // namespace volt
