#pragma once

#include "engine/display/Image.h"

#include <memory>

namespace volt {

// A moving image with its own speed in points per frame: a star of a burst, and the base of the
// particles of the specials' set pieces. Holds the draws they all make: a speed given as a minimum
// and a range, and turns in degrees.
class Particula : public engine::Image {
public:
    // A star: turning about its centre.
    static std::shared_ptr<Particula> create(std::shared_ptr<engine::Texture> textura);

    double dx = 0;
    double dy = 0;

    // One step of straight motion: x += dx, y += dy.
    void mueve() { setPosition(float(x() + dx), float(y() + dy)); }
    // Turns by `grados` degrees.
    void gira(double grados);

    // minimo + ceil(random x rango): minimo + 1 to minimo + rango for a positive range, minimo + rango + 1
    // to minimo for a negative one (the ceiling of a negative product goes toward 0). Draws from Random.
    static double azar(double minimo, double rango);
    // ceil(random x n): 1 to n (0 only when the draw is exactly 0).
    static int techo(int n);
    static constexpr double kRadianes = 3.14159265358979323846 / 180.0;

protected:
    // With `centrada` the pivot is the picture's centre, else its top-left corner.
    Particula(std::shared_ptr<engine::Texture> textura, bool centrada);
};

} // namespace volt
