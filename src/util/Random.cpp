#include "util/Random.h"

namespace volt {

std::uint64_t Random::state_ = 0x853C49E6748FEA9BULL;

void Random::seed(std::uint64_t s) {
    // Scramble the seed through the mixer so that neighbouring seeds give unrelated sequences
    // (seeding the counter directly would make seed n + 1 the sequence of seed n, one draw on).
    std::uint64_t z = s + 0x632BE59BD9B4E019ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    state_ = z ^ (z >> 31);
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
