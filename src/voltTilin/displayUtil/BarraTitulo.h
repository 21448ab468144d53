#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace volt {

class Boton;

// The title bar of the menu screens: a wooden strip across the screen with its rail below, the
// title in the middle and a back button at the left.
class BarraTitulo : public engine::Sprite {
public:
    static constexpr std::uint32_t kColor = 0xB38801;
    static constexpr float kAltoTira = 60, kYRiel = 58;

    static std::shared_ptr<BarraTitulo> create(const std::string& etiqueta, std::function<void()> backFunction,
                                               std::uint32_t color = kColor);
    BarraTitulo(const std::string& etiqueta, std::function<void()> backFunction, std::uint32_t color);

    const std::string& titulo() const;
    void setTitulo(const std::string& t);

    const std::shared_ptr<Boton>& botonRegresar() const { return regresar_; }
    const engine::TextFieldPtr& campoTitulo() const { return titulo_; }

private:
    engine::TextFieldPtr titulo_;
    std::shared_ptr<Boton> regresar_;
};

} // namespace volt
