#pragma once

#include "moviles/Premio.h"

namespace volt {

// Throws the vehicle off with a fixed velocity (the cactus and the spider). Taken but left in view.
class PremioRebote : public Premio {
public:
    struct Datos {
        const char* clase;
        const char* textura;
        double dx, dy;
        // The pivot's y: from the picture's top, or with `desdeAbajo` up from its bottom edge.
        float pivotY;
        bool desdeAbajo;
        const char* sonido;
        const char* contador = nullptr; // the stage counter it adds to, or none
    };

    static std::shared_ptr<PremioRebote> create(const Datos& datos);
    // Registers the pickup under its class name (one line in the pickup's own file).
    static bool registra(const Datos& datos);

    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return datos_.clase; }

protected:
    explicit PremioRebote(const Datos& datos);

private:
    Datos datos_;
};

} // namespace volt
