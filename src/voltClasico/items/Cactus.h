#pragma once

#include "moviles/Premio.h"

namespace volt {

// A cactus: throws the vehicle up and forward at a fixed speed. It stays where it stands.
class Cactus : public Premio {
public:
    static std::shared_ptr<Cactus> create() { return std::shared_ptr<Cactus>(new Cactus()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Cactus"; }

protected:
    Cactus();
};

} // namespace volt
