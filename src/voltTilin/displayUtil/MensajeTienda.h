#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <memory>
#include <string>

namespace volt {

// A shop row that only tells something: a panel the size of an item row with a message.
class MensajeTienda : public engine::Sprite {
public:
    static constexpr std::uint32_t kColor = 0x996E03;

    static std::shared_ptr<MensajeTienda> create(const std::string& msj);
    explicit MensajeTienda(const std::string& msj);

    const engine::TextFieldPtr& texto() const { return texto_; }

private:
    engine::TextFieldPtr texto_;
};

} // namespace volt
