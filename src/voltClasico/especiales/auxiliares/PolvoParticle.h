#pragma once

#include "voltClasico/especiales/auxiliares/AirParticle.h"

namespace volt {

// A dust puff: drifts back (left for a positive dx) and up, grows by 0.2 and fades by 1 / `loopr`
// each frame, so one cycle takes it from alpha 1 to 0 and from scale 1 to 1 + 0.2 `loopr`; then it
// starts over at the origin. Turns about its centre.
class PolvoParticle : public AirParticle {
public:
    // As AirParticle; with `randominit` the puff is put in the state of its random phase.
    static std::shared_ptr<PolvoParticle> create(std::shared_ptr<engine::Texture> textura, double minx, double vx,
                                                 double miny, double vy, double minrot, double vrot,
                                                 int repeticiones, bool randominit);
    // Built ahead, drawing nothing: init gives it its picture and speeds before it shows.
    static std::shared_ptr<PolvoParticle> create(std::shared_ptr<engine::Texture> textura);
    // Starts it as create does with `textura` (the picture may change: the puff is resized and
    // centred on it), with the same draws in the same order, from the pose of a new one.
    void init(std::shared_ptr<engine::Texture> textura, double minx, double vx, double miny, double vy,
              double minrot, double vrot, int repeticiones, bool randominit);
    void advance();

    double da = 0;

protected:
    explicit PolvoParticle(std::shared_ptr<engine::Texture> textura);
};

} // namespace volt
