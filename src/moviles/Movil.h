#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace volt {

// Everything that travels with the road: pickups, specials, the pieces of the launch rig, the distance
// sign and the scenery layers. A plain container with the fields the scroll and the camera read.
class Movil : public engine::Sprite {
public:
    static std::shared_ptr<Movil> create() { return std::shared_ptr<Movil>(new Movil()); }

    // Parallax divisors of a scenery layer: the layer moves by the camera's motion divided by them.
    double factorx = 1;
    double factory = 1;
    // Wrap width of a scenery strip.
    double limite = 0;
    // The object's y when the camera is at ground level.
    double yor = 0;
    // "movil", "premio", "especial", "deco" (rig pieces) or "movily" (sky layers).
    std::string tipo = "movil";

protected:
    Movil() = default;
};

using MovilPtr = std::shared_ptr<Movil>;

} // namespace volt
