#pragma once

#include "moviles/Premio.h"

namespace volt {

// A frog: arms the vehicle's spring in the frog's colour for the next ground contact. A frog of
// the colour already armed does nothing and stays active; another colour replaces it. The three
// frogs differ only in their data.
class Rana : public Premio {
public:
    struct Datos {
        const char* clase;
        int color; // 1 blue, 2 red, 3 black: the value it gives the vehicle's resorteBan
        const char* textura;
    };

    static std::shared_ptr<Rana> create(const Datos& datos);
    // Registers the frog under its class name, counting in "irana" (one line in the frog's own file).
    static bool registra(const Datos& datos);

    int color() const { return datos_.color; }
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return datos_.clase; }

protected:
    explicit Rana(const Datos& datos);

private:
    Datos datos_;
};

} // namespace volt
