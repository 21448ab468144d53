#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace volt {

// The board that drops in after each launch with its distance and a comment, stays 1 s and
// leaves; when it has left it hands the round back to the controller. 3 s in all, on the round's
// clock. Its origin is the board's point (140, 105); it waits above the screen at y -200.
class TablaRound : public engine::Sprite {
public:
    static constexpr float kArriba = -200;
    static constexpr double kBajada = 1.0;
    static constexpr double kEspera = 2.0;
    static constexpr double kSubida = 1.0;

    // `centroy`: the line the board drops to.
    static std::shared_ptr<TablaRound> create(double centroy);

    const std::string& score() const { return score_->text(); }
    void setScore(std::string_view s) { score_->setText(s); }
    const std::string& mensaje() const { return mensaje_->text(); }
    void setMensaje(std::string_view s) { mensaje_->setText(s); }

    // Called when the board has left the screen again (the controller's finRound).
    void setAlTerminar(std::function<void()> f) { alTerminar_ = std::move(f); }

    // Waiting above the screen, out of the controller, no tweens.
    void reset();
    // Shows the board on top of `padre` (the round controller) and calls the end callback 3 s later.
    void finRound(engine::DisplayObjectContainer& padre);

    const engine::TextFieldPtr& scoreTexto() const { return score_; }
    const engine::TextFieldPtr& mensajeTexto() const { return mensaje_; }

protected:
    explicit TablaRound(double centroy) : centroy_(centroy) {}
    void construye();

private:
    double centroy_;
    engine::ImagePtr fondo_;
    engine::TextFieldPtr score_;
    engine::TextFieldPtr mensaje_;
    std::function<void()> alTerminar_;
};

using TablaRoundPtr = std::shared_ptr<TablaRound>;

} // namespace volt
