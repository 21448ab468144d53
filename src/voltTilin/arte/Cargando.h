#pragma once

#include "engine/display/Sprite.h"

#include <memory>

namespace volt {

// The loading screen: black over the whole stage, the "cargando" picture in the middle and the
// loading text below it. It is not a PantallaBase: while it is on top the back key does nothing.
class Cargando : public engine::Sprite {
public:
    static std::shared_ptr<Cargando> create();

protected:
    Cargando();
};

} // namespace volt
