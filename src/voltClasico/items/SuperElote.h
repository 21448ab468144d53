#pragma once

#include "moviles/Premio.h"

namespace volt {

// The carried super corn: fills the fuel to twice a full tank.
class SuperElote : public Premio {
public:
    static std::shared_ptr<SuperElote> create() { return std::shared_ptr<SuperElote>(new SuperElote()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "SuperElote"; }

protected:
    SuperElote();
};

} // namespace volt
