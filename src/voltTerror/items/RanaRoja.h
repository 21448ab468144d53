/*
 * Wraps Rana in a named type without changing what a touch does; that stays in Rana::bonus.
 */
#pragma once

#include "voltTerror/items/Rana.h"

namespace volt {

// The red frog.
class RanaRoja : public Rana {
public:
    static std::shared_ptr<RanaRoja> create() { return std::shared_ptr<RanaRoja>(new RanaRoja()); }
    const char* clase() const override { return "RanaRoja"; }

protected:
    RanaRoja() : Rana(2, "p_ranaroja") {}
};

} // namespace volt
