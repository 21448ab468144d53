#pragma once

#include "engine/display/MovieClip.h"

#include <memory>
#include <vector>

namespace volt {

// A small paper plane bobbing up and down: a frame animation (its owner puts it on the round's
// clock) whose vertical motion runs in waves. In a wave the vertical speed rises by 0.1 a frame to
// 0.1 ceil(i / 2) and falls back to 0; each wave goes up or down at random and has a random length.
class AvionParticle : public engine::MovieClip {
public:
    // Starts on a random frame from 1 to 45 (the last frame for shorter lists).
    static std::shared_ptr<AvionParticle> create(std::vector<std::shared_ptr<engine::Texture>> texturas,
                                                 float fps = 12);
    // Built ahead, drawing nothing: init starts it before it shows.
    static std::shared_ptr<AvionParticle> armada(std::vector<std::shared_ptr<engine::Texture>> texturas,
                                                 float fps = 12);
    // Starts it as create does, with the same draws in the same order, from the pose of a new one.
    void init();
    void advance();

    double dy = 0.1;
    int i = 0, j = 0;
    bool b = true; // rising half of the wave

protected:
    AvionParticle(std::vector<std::shared_ptr<engine::Texture>> texturas, float fps);

private:
    void nuevaOla();
};

} // namespace volt
