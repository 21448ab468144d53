#pragma once

#include "moviles/Premio.h"

namespace volt {

// An apple: tops the fuel up to a full tank, like the corn cob.
class Manzana : public Premio {
public:
    static std::shared_ptr<Manzana> create() { return std::shared_ptr<Manzana>(new Manzana()); }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Manzana"; }

protected:
    Manzana();
};

} // namespace volt
