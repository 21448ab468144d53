#pragma once

#include "moviles/Premio.h"

namespace volt {

// A push along the vehicle's attitude with the flames (the chiles and the ghosts): dx += kx cos r,
// dy += ky sin r. Taken and hidden.
class PremioImpulso : public Premio {
public:
    // Which flames the vehicle shows.
    enum class Llama { Chile, SuperChile };
    struct Datos {
        const char* clase;
        const char* textura;
        double kx, ky;
        Llama llama;
        const char* sonido;
        const char* contador = nullptr; // the stage counter it adds to, or none
    };

    static std::shared_ptr<PremioImpulso> create(const Datos& datos);
    // Registers the pickup under its class name (one line in the pickup's own file).
    static bool registra(const Datos& datos);

    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return datos_.clase; }

protected:
    explicit PremioImpulso(const Datos& datos);

private:
    Datos datos_;
};

} // namespace volt
