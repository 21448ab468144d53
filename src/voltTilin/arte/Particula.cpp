#include "voltTilin/arte/Particula.h"

namespace volt {

std::shared_ptr<Particula> Particula::create(std::shared_ptr<engine::Texture> textura) {
    return std::shared_ptr<Particula>(new Particula(std::move(textura)));
}

Particula::Particula(std::shared_ptr<engine::Texture> textura) : engine::Image(std::move(textura)) {
    setPivot(width() / 2, height() / 2);
}

} // namespace volt
