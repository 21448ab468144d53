#pragma once

#include "moviles/Premio.h"

namespace volt {

// An empty slot of the cactus vehicle's set: it draws nothing, so it has no size and is never hit.
class Vacio : public Premio {
public:
    static std::shared_ptr<Vacio> create() { return std::shared_ptr<Vacio>(new Vacio()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override { return BonusResult{dx, dy}; }
    const char* clase() const override { return "Vacio"; }

protected:
    Vacio() = default;
};

} // namespace volt
