#pragma once

#include "engine/display/Image.h"

#include <memory>

namespace volt {

// One star of a burst: an image turning about its centre, with its own speed in points per frame.
class Particula : public engine::Image {
public:
    static std::shared_ptr<Particula> create(std::shared_ptr<engine::Texture> textura);

    double dx = 0;
    double dy = 0;

protected:
    explicit Particula(std::shared_ptr<engine::Texture> textura);
};

} // namespace volt
