#pragma once

#include "moviles/Premio.h"

namespace volt {

// A ghost: a push along the vehicle's attitude, with the flames.
class Fantasma : public Premio {
public:
    static std::shared_ptr<Fantasma> create() { return std::shared_ptr<Fantasma>(new Fantasma()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Fantasma"; }

protected:
    Fantasma();
};

} // namespace volt
