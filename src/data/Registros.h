#pragma once

#include <string>

namespace volt {

// One record of a shop catalogue ("cascos", "caras", "trajes", "naves", "especiales", "items"),
// with the marks the loader adds.
struct ItemCatalogo {
    std::string id;
    double mon = 0;  // price in coins; 0: free and owned by everybody
    std::string nombre;
    std::string texto;
    // Vehicles only: turbine offset, turbines in front, bounce and turbine sound names.
    double x = 0;
    double y = 0;
    bool p = false;
    std::string reb;
    std::string tur;
    // Marks: position in the file, owned (or free), equipped in the current stage.
    int indice = 0;
    bool comprado = false;
    bool equipado = false;
};

// One record of an achievement catalogue ("logros", "logros_terror").
struct Logro {
    std::string id;
    std::string titulo;
    std::string texto;
    int monedas = 0;      // reward paid once, at the first unlock
    int consecutivo = 0;  // 0 standalone, 1 first level of a chain, 2+ a later level (the record before it)
};

// One record of the "bug" price list used by the repair of older saves.
struct Precio {
    std::string id;
    double mon = 0;
};

}  // namespace volt
