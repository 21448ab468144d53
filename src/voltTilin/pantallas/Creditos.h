#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <memory>
#include <string>

namespace volt {

class BarraTitulo;

// The credits: a heading, the author credit line (a product setting, not a text-table entry) and
// the thanks text.
class Creditos : public engine::Sprite, public PantallaBase {
public:
    static constexpr std::uint32_t kVerde = 0x00B200;

    static std::shared_ptr<Creditos> create(std::string lineaAutor);
    explicit Creditos(std::string lineaAutor);

    void onBackButton() override;

    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }
    const engine::TextFieldPtr& autor() const { return autor_; }
    const engine::TextFieldPtr& gracias() const { return gracias_; }

private:
    std::shared_ptr<BarraTitulo> barra_;
    engine::TextFieldPtr titulo_, autor_, gracias_;
};

} // namespace volt
