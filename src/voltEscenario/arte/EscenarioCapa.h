#pragma once

#include "engine/display/Image.h"
#include "moviles/Movil.h"

#include <memory>

namespace volt {

// A horizontal scenery strip: copies of one texture side by side, at least twice the screen wide,
// bottom-aligned with the screen. It scrolls by wrapping its position by one texture width, so no
// tile is made or dropped while flying.
class EscenarioCapa : public Movil {
public:
    // `ancho`, `alto`: the logical screen; in low definition (scaleFactor 0.5) each copy overlaps the
    // previous one by 1 unit so no seam shows.
    static std::shared_ptr<EscenarioCapa> create(std::shared_ptr<engine::Texture> texture, float ancho, float alto,
                                                 float scaleFactor, double factorx, double factory);

    // Moves the strip left by dx / factorx, wrapping it; x is corx rounded to a whole unit.
    void mueve(double dx);
    void reset();

    double corx = 0; // exact horizontal position
    int numCopias() const { return numChildren(); }
    float altoTextura() const { return altoTextura_; }

protected:
    EscenarioCapa() = default;

private:
    float altoTextura_ = 0;
};

using EscenarioCapaPtr = std::shared_ptr<EscenarioCapa>;

} // namespace volt
