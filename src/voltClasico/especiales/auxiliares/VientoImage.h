#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace volt {

// A streak of wind revealed through a window that slides along it: `loopr` steps across the
// streak's width, then the window jumps back and sweeps again.
class VientoImage : public engine::Sprite {
public:
    // The image hangs from its bottom edge, turned `grados` degrees; the window is `ancho` wide and
    // starts `pasoi` steps along.
    static std::shared_ptr<VientoImage> create(std::shared_ptr<engine::Texture> textura, double grados, int pasos,
                                               int pasoi, double ancho);
    // Starts again `pasoi` steps along, as made (the window's place; the pose is its owner's).
    void init(int pasoi);
    void advance();

    const engine::Rectangle& rect() const { return rect_; }

    engine::ImagePtr imagen;
    int loopi = 0, loopr = 0;
    double avance = 0; // window step

protected:
    VientoImage(std::shared_ptr<engine::Texture> textura, double grados, int pasos, int pasoi, double ancho);

private:
    engine::Rectangle rect_;
    double ancho_;
};

} // namespace volt
