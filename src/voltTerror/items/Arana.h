#pragma once

#include "moviles/Premio.h"

namespace volt {

// A spider on the road: throws the vehicle up and forward at a fixed speed. It stays where it stands.
class Arana : public Premio {
public:
    static std::shared_ptr<Arana> create() { return std::shared_ptr<Arana>(new Arana()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Arana"; }

protected:
    Arana();
};

} // namespace volt
