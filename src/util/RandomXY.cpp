/*
 * Picks distinct random cells of a grid and turns them into coordinates, and maps a score to a
 * level. The numbers come from Random, so a fixed seed repeats the same layout.
 */
#include "util/RandomXY.h"

#include "util/Random.h"

#include <algorithm>
#include <cmath>

namespace volt {

std::vector<RandomXY::Punto> RandomXY::coordenadasXY(int tamano, int xarea, int yarea, int xrango, int yrango) {
    std::vector<Punto> out;
    std::vector<int> numeros;
    coordenadasXY(tamano, xarea, yarea, xrango, yrango, out, numeros);
    return out;
}

void RandomXY::coordenadasXY(int tamano, int xarea, int yarea, int xrango, int yrango, std::vector<Punto>& out,
                             std::vector<int>& numeros) {
    out.clear();
    numeros.clear();
    if (xrango <= 0 || yrango <= 0) return;
    const int columnas = xarea / xrango;
    const int filas = yarea / yrango;
    numerosRandom(tamano, columnas * filas, numeros);
    // Cells are numbered row by row: with 3 columns, cell 4 is column 1, row 1, so its corner is
    // at (xrango, yrango).
    for (int n : numeros)
        out.push_back({double(n % columnas * xrango), double(n / columnas * yrango)});
}

std::vector<int> RandomXY::numerosRandom(int tamano, int rango) {
    std::vector<int> out;
    numerosRandom(tamano, rango, out);
    return out;
}

void RandomXY::numerosRandom(int tamano, int rango, std::vector<int>& out) {
    out.clear();
    // Capped at rango, because the redraw loop below could not end once all values were taken.
    const int n = std::min(tamano, rango);
    for (int i = 0; i < n; ++i) {
        int v;
        do {
            v = int(std::floor(Random::random() * rango));
        } while (std::find(out.begin(), out.end(), v) != out.end());
        out.push_back(v);
    }
}

int RandomXY::getNivel(double score) {
    static constexpr double kLimites[] = {100, 200, 300, 400, 500, 750, 1000, 1500, 2000, 3000};
    int nivel = 1;
    for (double l : kLimites) {
        // A limit belongs to the next level: 99 gives 1, 100 gives 2, and 3000 or more gives 11.
        if (score < l) return nivel;
        ++nivel;
    }
    return nivel;
}

} // namespace volt
