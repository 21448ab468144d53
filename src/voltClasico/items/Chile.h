#pragma once

#include "moviles/Premio.h"

namespace volt {

// A chile: a push along the vehicle's attitude, with the flames.
class Chile : public Premio {
public:
    static std::shared_ptr<Chile> create() { return std::shared_ptr<Chile>(new Chile()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Chile"; }

protected:
    Chile();
};

} // namespace volt
