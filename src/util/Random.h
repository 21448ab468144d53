#pragma once

#include <cstdint>

namespace volt {

// The one source of randomness of the game. Seeded once at start-up (a fixed seed makes a whole
// run repeatable); every random choice of the game draws from it, in the order the game makes them.
class Random {
public:
    static void seed(std::uint64_t seed);
    // A number in [0, 1), like the runtime's Math.random.
    static double random();
    // An integer in [0, n) (0 when n <= 0).
    static int below(int n);

private:
    static std::uint64_t next();
    static std::uint64_t state_;
};

} // namespace volt
