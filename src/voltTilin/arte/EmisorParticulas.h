#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace volt {

class Particula;

// A burst of tinted stars thrown up from the emitter's origin. It runs itself on the display's
// frame event (not on the round's clock, so a pause does not freeze it), lets the stars fall under
// a light gravity and takes itself off its parent once the last one is 500 points below the origin.
class EmisorParticulas : public engine::Sprite {
public:
    static constexpr double kCaida = 500;

    // `fuerzax`, `fuerzay`: the spread of the sideways and upward speeds. Draws from Random.
    static std::shared_ptr<EmisorParticulas> create(std::shared_ptr<engine::Texture> textura, int numpart,
                                                    double fuerzax, double fuerzay, std::uint32_t color = 0xFFFFFF);
    EmisorParticulas(const std::shared_ptr<engine::Texture>& textura, int numpart, double fuerzax, double fuerzay,
                     std::uint32_t color);
    ~EmisorParticulas() override;

    // One frame of motion (the frame event calls it).
    void paso();
    // Still listening to the frame event: some star has not fallen out yet.
    bool activo() const { return listener_ != 0; }

private:
    void termina();

    engine::ListenerId listener_ = 0;
};

} // namespace volt
