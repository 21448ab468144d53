#pragma once

#include "engine/display/Quad.h"

#include <memory>
#include <vector>

namespace volt {

// Which of the four equipped specials is placed next, and the white rectangle that the specials
// flash and fade with. Class-wide state shared by both stages and kept for the whole run of the
// application: a new game goes on with the current block of four.
class UtilEspecial {
public:
    // The index (0 to 3) in the round's list of specials of the next one to place. Every block of
    // four consecutive calls that starts a permutation gives each index once; the last of one
    // block and the first of the next may be the same.
    static int especialRandom();
    // Appends random draws to numerosRandom until it holds a permutation of 0 to 3.
    static void randomize();

    // Creates the shared rectangle, white and as large as the logical screen, the first time.
    static void initFade();
    // The shared rectangle (null before initFade).
    static const std::shared_ptr<engine::Quad>& getFade();

    // Position of the last index given in the current permutation, and the permutation.
    static int indice();
    static const std::vector<int>& numerosRandom();

private:
    static int indice_;
    static std::vector<int> numerosRandom_;
    static std::shared_ptr<engine::Quad> fade_;
};

} // namespace volt
