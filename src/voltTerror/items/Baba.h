#pragma once

#include "moviles/Premio.h"

namespace volt {

// Slime for the next ground contact, taken only while the vehicle carries none.
class Baba : public Premio {
public:
    static std::shared_ptr<Baba> create() { return std::shared_ptr<Baba>(new Baba()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Baba"; }

protected:
    Baba();
};

} // namespace volt
