#pragma once

#include "moviles/BonusResult.h"
#include "moviles/Movil.h"

#include "engine/display/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace volt {

class Nave;

// Something on the road that the vehicle can hit: the pickups of both stages and the specials.
// The collision test hands it the velocity; it applies its side effects (the vehicle, the sound,
// its counter) and returns the new velocity.
class Premio : public Movil {
public:
    // False once taken: the collision test skips it until its set is laid out again.
    bool activo = true;

    // The effect of a hit. Nothing here; every pickup and special gives its own.
    virtual std::optional<BonusResult> bonus(double dx, double dy, Nave& nave);
    // The class name, as the event log reports it.
    virtual const char* clase() const { return "Premio"; }

    // The stage counter this pickup adds to when it is taken (one of the controller's Contadores,
    // given by the field from the pickup's registry entry; may be null).
    void setContador(std::int32_t* c) { contador_ = c; }
    std::int32_t* contador() const { return contador_; }

    // The picture, or null for pickups that draw none or a clip.
    const engine::ImagePtr& imagen() const { return imagen_; }

protected:
    Premio();

    // Draws the texture with its top-left corner at the origin.
    void ponImagen(std::string_view textura);
    // Taken: no more hits until the next batch; hidden as well when `ocultar`.
    void toma(bool ocultar);
    void cuenta() const;
    static void suena(std::string_view id);

    // dx += kx cos r, dy += ky sin r, with r the vehicle's attitude of this frame.
    static BonusResult impulso(double dx, double dy, double r, double kx, double ky);
    // Tops the fuel up to `minimo` when it is lower (the fuel pickups).
    static void llenaHasta(Nave& nave, double minimo);

    engine::ImagePtr imagen_;

private:
    std::int32_t* contador_ = nullptr;
};

using PremioPtr = std::shared_ptr<Premio>;

} // namespace volt
