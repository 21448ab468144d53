#pragma once

#include <vector>

namespace volt {

// Distinct random cells of a grid for laying out pickups, and the level of a game's total.
// Every draw comes from the game's one random source (Random), in a fixed order.
class RandomXY {
public:
    struct Punto {
        double x = 0, y = 0;
        friend bool operator==(const Punto&, const Punto&) = default;
    };

    // `tamano` distinct cells of an xarea x yarea area cut into xrango x yrango cells; each cell
    // gives its top-left corner. The points come in drawing order. The out-parameter forms reuse
    // the caller's buffers (the batches draw every 25 m and must not allocate).
    static std::vector<Punto> coordenadasXY(int tamano, int xarea, int yarea, int xrango, int yrango);
    static void coordenadasXY(int tamano, int xarea, int yarea, int xrango, int yrango, std::vector<Punto>& out,
                              std::vector<int>& numeros);

    // `tamano` distinct numbers from 0 to rango - 1, each drawn again until it is new. Asking for
    // more numbers than there are gives all of them (in random order) rather than drawing forever.
    static std::vector<int> numerosRandom(int tamano, int rango);
    static void numerosRandom(int tamano, int rango, std::vector<int>& out);

    // The level, 1 to 11, of a game's total in metres.
    static int getNivel(double score);
};

} // namespace volt
