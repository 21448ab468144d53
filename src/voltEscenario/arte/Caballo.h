#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "moviles/Movil.h"

namespace volt {

// The horse's kicking legs. patada() swings them to -90 degrees in 0.2 s, dispatches "complete"
// on the horse as the hooves strike, and swings them back in 0.3 s.
class Caballo : public Movil {
public:
    static std::shared_ptr<Caballo> create();

    void reset();
    void patada();

    const engine::ImagePtr& patas() const { return patas_; }

protected:
    Caballo() = default;

private:
    void construye();

    engine::ImagePtr patas_;
    std::shared_ptr<engine::Tween> tween_;
};

using CaballoPtr = std::shared_ptr<Caballo>;

} // namespace volt
