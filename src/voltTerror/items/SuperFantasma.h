#pragma once

#include "moviles/Premio.h"

namespace volt {

// The carried super ghost: a bigger push along the attitude, with the big flames.
class SuperFantasma : public Premio {
public:
    static std::shared_ptr<SuperFantasma> create() { return std::shared_ptr<SuperFantasma>(new SuperFantasma()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "SuperFantasma"; }

protected:
    SuperFantasma();
};

} // namespace volt
