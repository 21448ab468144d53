#pragma once

namespace volt {

// What a hit returns: the vehicle's new velocity in pixels per frame (positive dy goes down), and,
// for the specials, whether their set piece has ended.
struct BonusResult {
    double dx = 0;
    double dy = 0;
    bool termina = false;
};

} // namespace volt
