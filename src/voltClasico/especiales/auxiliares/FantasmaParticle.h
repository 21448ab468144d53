#pragma once

#include "voltTilin/arte/Particula.h"

namespace volt {

// A ghost rising in a sway: each frame it rises by dy and moves sideways by 15 - ix points, the
// step shrinking from 15 to 5 over eleven frames before the sway turns. Once fully above the top it
// waits `pausa` + 1 frames and comes back at the bottom.
class FantasmaParticle : public Particula {
public:
    // Rising speed miny + ceil(random x vy). With a pause it starts below the screen, part-way through
    // a random wait; without one, at a random height on the screen.
    static std::shared_ptr<FantasmaParticle> create(std::shared_ptr<engine::Texture> textura, double miny, double vy,
                                                    int pausa = 0);
    // One not started yet (no draws): init starts it.
    static std::shared_ptr<FantasmaParticle> create(std::shared_ptr<engine::Texture> textura);
    // Starts the ghost again as a fresh one with these speeds (the same draws as create); x is
    // left where it is.
    void init(double miny, double vy, int pausa = 0);
    void advance();

    int ix = 0;      // sway phase, 0 to 10
    bool bx = false; // sways left
    int pausa = 0, ipausa = 0;

protected:
    explicit FantasmaParticle(std::shared_ptr<engine::Texture> textura);
    FantasmaParticle(std::shared_ptr<engine::Texture> textura, double miny, double vy, int pausa);
};

} // namespace volt
