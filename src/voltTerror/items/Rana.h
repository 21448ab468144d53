#pragma once

#include "moviles/Premio.h"

namespace volt {

// A frog: arms the vehicle's spring in the frog's colour for the next ground contact. A frog of
// the colour already armed does nothing and stays active; another colour replaces it.
class Rana : public Premio {
public:
    // 1 blue, 2 red, 3 black: the value it gives the vehicle's resorteBan.
    int color() const { return color_; }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;

protected:
    Rana(int color, std::string_view textura);

private:
    int color_;
};

} // namespace volt
