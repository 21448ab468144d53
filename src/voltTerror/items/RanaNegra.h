/*
 * Names a separate type for this frog and leaves bonus to Rana, whose colour test decides whether
 * it is taken.
 */
#pragma once

#include "voltTerror/items/Rana.h"

namespace volt {

// The black frog.
class RanaNegra : public Rana {
public:
    static std::shared_ptr<RanaNegra> create() { return std::shared_ptr<RanaNegra>(new RanaNegra()); }
    const char* clase() const override { return "RanaNegra"; }

protected:
    RanaNegra() : Rana(3, "p_rananegra") {}
};

} // namespace volt
