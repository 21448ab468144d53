#include "voltEscenario/arte/EscenarioCapa.h"

#include <algorithm>
#include <cmath>

namespace volt {

std::shared_ptr<EscenarioCapa> EscenarioCapa::create(std::shared_ptr<engine::Texture> texture, float ancho,
                                                     float alto, float scaleFactor, double factorx, double factory) {
    auto capa = std::shared_ptr<EscenarioCapa>(new EscenarioCapa());
    capa->factorx = factorx;
    capa->factory = factory;
    if (!texture || texture->width() <= 1) return capa; // missing art: an empty strip that still scrolls

    const float w = texture->width();
    // The copies' spacing is also the wrap distance: the texture's width, less the 1-unit overlap of
    // low definition (wrapping by the full width there would make the strip jump by 1 unit).
    const float paso = scaleFactor < 1 ? w - 1 : w;
    capa->limite = paso;
    capa->altoTextura_ = texture->height();
    const float y = alto - texture->height();
    // At least twice the screen, and always one copy more than the screen needs at any wrap position.
    const int copias = int(std::max(std::ceil(2 * ancho / paso), std::ceil((ancho + paso) / paso)));
    for (int i = 0; i < copias; ++i) {
        auto img = engine::Image::create(texture);
        img->setPosition(i * paso, y);
        capa->addChild(img);
    }
    return capa;
}

void EscenarioCapa::mueve(double dx) {
    corx -= dx / factorx;
    double vuelta = 0;
    if (limite > 0) {
        // One wrap per call is enough at flight speeds; the loop keeps a very fast frame (or a
        // backwards move) inside the strip too.
        while (corx < -limite) corx += limite, vuelta += limite;
        while (corx > 0) corx -= limite, vuelta -= limite;
    }
    // The wrap is no motion on screen (the copies look alike): drawn between frames, the strip
    // only slides by dx.
    if (vuelta != 0) shiftPrevious(float(vuelta), 0);
    setX(float(std::floor(corx + 0.5)));
}

void EscenarioCapa::reset() {
    corx = 0;
    setX(0);
    setY(0);
}

} // namespace volt
