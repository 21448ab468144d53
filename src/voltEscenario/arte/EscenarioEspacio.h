#pragma once

#include "engine/display/Image.h"
#include "moviles/Movil.h"

#include <memory>
#include <string>

namespace volt {

// The star field above the sky: one image as wide as the screen and 100 units taller, repeating the
// space tile every 128 units, its origin 100 units below its top. The picture loads on a later frame
// of the main loop; until then the layer is empty.
class EscenarioEspacio : public Movil {
public:
    static constexpr float kTile = 128;
    static constexpr float kExtra = 100;

    // `ruta`: the picture's full path; empty leaves the layer empty.
    static std::shared_ptr<EscenarioEspacio> create(float ancho, float alto, const std::string& ruta);

    // Shows the tile picture (called when it has loaded; null leaves the layer empty).
    void setTextura(std::shared_ptr<engine::Texture> textura);
    const engine::ImagePtr& imagen() const { return imagen_; }

protected:
    EscenarioEspacio() = default;

private:
    float ancho_ = 0, alto_ = 0;
    engine::ImagePtr imagen_;
};

using EscenarioEspacioPtr = std::shared_ptr<EscenarioEspacio>;

} // namespace volt
