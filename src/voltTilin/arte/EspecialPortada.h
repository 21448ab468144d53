#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

#include <memory>

namespace volt {

class Ventana;

// The title card of a special: a 644 x 446 wooden frame with the special's cover picture set 10
// points in from its left and top edges.
class EspecialPortada : public engine::Sprite {
public:
    static constexpr float kAncho = 644;
    static constexpr float kAlto = 446;
    static constexpr float kMargen = 10;

    // `portada`: the texture "todo" of the special's atlas (no picture when null).
    static std::shared_ptr<EspecialPortada> create(std::shared_ptr<engine::Texture> portada);

    const std::shared_ptr<Ventana>& marco() const { return marco_; }
    const engine::ImagePtr& imagen() const { return imagen_; }

protected:
    explicit EspecialPortada(std::shared_ptr<engine::Texture> portada);

private:
    std::shared_ptr<Ventana> marco_;
    engine::ImagePtr imagen_;
};

} // namespace volt
