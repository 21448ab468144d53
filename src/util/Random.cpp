#include "util/Random.h"

namespace volt {

std::uint64_t Random::state_ = 0x853C49E6748FEA9BULL;

void Random::seed(std::uint64_t s) {
    // Scramble the seed so that small seeds give unrelated sequences.
    state_ = s * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
    next();
}

std::uint64_t Random::next() {
    // splitmix64: small, fast, and the same on every platform.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Random::random() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

int Random::below(int n) { return n <= 0 ? 0 : int(random() * n); }

} // namespace volt
