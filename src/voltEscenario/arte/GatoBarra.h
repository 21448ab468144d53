#pragma once

#include "engine/display/Image.h"

#include <memory>

namespace volt {

// One bar of the scissor jack: an image centred on its middle, with the velocity it flies with
// when the jack bursts.
class GatoBarra : public engine::Image {
public:
    static std::shared_ptr<GatoBarra> create(std::shared_ptr<engine::Texture> texture);

    double dx = 0;
    double dy = 0;
    double friccionx = 0.99;

    // The bar's height in its parent's space at its current rotation.
    double alturaRotada() const;

protected:
    explicit GatoBarra(std::shared_ptr<engine::Texture> texture);
};

using GatoBarraPtr = std::shared_ptr<GatoBarra>;

} // namespace volt
