#pragma once

#include "engine/display/Image.h"

#include <memory>

namespace volt {

// A stroboscopic streak: each step the image jumps to its base position plus the step times its
// phase, and the phase starts over after `loopr` steps. A start phase of `loopr` or more shows that
// step once and then joins the cycle.
class SpeedImage : public engine::Image {
public:
    static std::shared_ptr<SpeedImage> create(std::shared_ptr<engine::Texture> textura);

    // Base x, number of phases, start phase, horizontal step, base y and vertical step (0: y is left
    // where it is).
    void init(int cx, int pasos, int pasoi, int dx, int cy = 0, int dy = 0);
    void advance();

    int corx = 0, cory = 0;
    int avancex = 0, avancey = 0;
    int loopi = 0, loopr = 0;

protected:
    explicit SpeedImage(std::shared_ptr<engine::Texture> textura);
};

} // namespace volt
