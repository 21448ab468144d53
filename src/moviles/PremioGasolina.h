#pragma once

#include "moviles/Premio.h"

namespace volt {

// Fuel (the corn and the apples): tops the tank up to `poder`, or with `siempre` sets it to
// `poder` whatever it holds. Taken and hidden; the velocity is left alone.
class PremioGasolina : public Premio {
public:
    struct Datos {
        const char* clase;
        const char* textura;
        double poder;
        bool siempre;
        const char* sonido;
        const char* contador = nullptr; // the stage counter it adds to, or none
    };

    static std::shared_ptr<PremioGasolina> create(const Datos& datos);
    // Registers the pickup under its class name (one line in the pickup's own file).
    static bool registra(const Datos& datos);

    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return datos_.clase; }

protected:
    explicit PremioGasolina(const Datos& datos);

private:
    Datos datos_;
};

} // namespace volt
