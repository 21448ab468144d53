#pragma once

#include "moviles/Premio.h"

namespace volt {

// A cloud: the vehicle rebounds upwards off it, with a least forward speed. It stays in the sky.
class Nube : public Premio {
public:
    static std::shared_ptr<Nube> create() { return std::shared_ptr<Nube>(new Nube()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Nube"; }

protected:
    Nube();
};

} // namespace volt
