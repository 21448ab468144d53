#pragma once

#include "moviles/Premio.h"

namespace volt {

// The carried super chile: a bigger push along the attitude, with the big flames.
class SuperChile : public Premio {
public:
    static std::shared_ptr<SuperChile> create() { return std::shared_ptr<SuperChile>(new SuperChile()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "SuperChile"; }

protected:
    SuperChile();
};

} // namespace volt
