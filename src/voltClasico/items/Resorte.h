#pragma once

#include "moviles/Premio.h"

namespace volt {

// A spring for the next ground contact, taken only while the vehicle carries none.
class Resorte : public Premio {
public:
    static std::shared_ptr<Resorte> create() { return std::shared_ptr<Resorte>(new Resorte()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Resorte"; }

protected:
    Resorte();
};

} // namespace volt
