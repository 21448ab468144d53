/*
 * Gives the frog its own type and class name. It overrides no pickup rule, so changes to
 * Rana::bonus reach it.
 */
#pragma once

#include "voltTerror/items/Rana.h"

namespace volt {

// The blue frog.
class RanaAzul : public Rana {
public:
    static std::shared_ptr<RanaAzul> create() { return std::shared_ptr<RanaAzul>(new RanaAzul()); }
    const char* clase() const override { return "RanaAzul"; }

protected:
    RanaAzul() : Rana(1, "p_ranaazul") {}
};

} // namespace volt
