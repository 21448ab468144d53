#pragma once

#include "moviles/Movil.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"

#include <memory>

namespace volt {

// The distance sign at the launch point: the game's metres so far on a board standing on the
// road. Its origin is 20 points below the bottom centre of the picture.
class LetreroMetros : public Movil {
public:
    static std::shared_ptr<LetreroMetros> create();

    // Shows the metres followed by " mts.".
    void setMetros(double metros);

    engine::TextFieldPtr texto;
    const engine::ImagePtr& imagen() const { return imagen_; }

protected:
    LetreroMetros() = default;
    void construye();

private:
    engine::ImagePtr imagen_;
};

using LetreroMetrosPtr = std::shared_ptr<LetreroMetros>;

} // namespace volt
