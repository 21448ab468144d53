#pragma once

#include "moviles/Premio.h"

namespace volt {

// A corn cob: tops the fuel up to a full tank.
class Elote : public Premio {
public:
    static std::shared_ptr<Elote> create() { return std::shared_ptr<Elote>(new Elote()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Elote"; }

protected:
    Elote();
};

} // namespace volt
