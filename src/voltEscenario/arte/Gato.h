#pragma once

#include "moviles/Movil.h"
#include "voltEscenario/arte/GatoBarra.h"

#include <vector>

namespace volt {

// The scissor jack that lifts the vehicle while the player aims. It is built of pairs of bars, one
// pair a stage of 20 units; the stage being raised turns its bars until they cover the height left.
// When the aim is held too long the jack bursts: every bar flies, bounces and settles, and then the
// jack dispatches "complete" on itself.
class Gato : public Movil {
public:
    static constexpr double constAltura = 20;

    // maxHeight: the highest lift (the round passes ground line minus centre line).
    static std::shared_ptr<Gato> create(double maxHeight);

    void reset();
    // altura: the vehicle's height above the ground line.
    void anima(double altura);
    void explota();

    const std::vector<GatoBarraPtr>& gatoBarras() const { return gatoBarras_; }
    int actuali() const { return actuali_; }
    double actuala() const { return actuala_; }
    bool explotando() const { return !explosionAr_.empty(); }

protected:
    Gato() = default;

private:
    void construye(double maxHeight);
    void muestraPar(int i);
    void onFrameExplosion();

    std::vector<GatoBarraPtr> gatoBarras_;
    std::vector<GatoBarra*> explosionAr_;
    int actuali_ = 0;
    double actuala_ = 0;
    engine::ListenerId frameId_ = 0;
};

using GatoPtr = std::shared_ptr<Gato>;

} // namespace volt
