#pragma once

#include "engine/display/MovieClip.h"
#include "moviles/Movil.h"

namespace volt {

// The horse's tail: it comes out and wraps the vehicle once the angle is fixed, pulls it back while
// the force builds, and lets go at the kick.
class ColaCaballo : public Movil {
public:
    static std::shared_ptr<ColaCaballo> create();

    void reset();
    void salir();
    void jalar();
    void reposo();

    const engine::MovieClipPtr& cola() const { return cola_; }
    const engine::MovieClipPtr& colaj() const { return colaj_; }

protected:
    ColaCaballo() = default;

private:
    void construye();
    void muestra(const engine::MovieClipPtr& clip);

    engine::MovieClipPtr cola_;
    engine::MovieClipPtr colaj_;
};

using ColaCaballoPtr = std::shared_ptr<ColaCaballo>;

// Appends the frames `prefix`0005 and `prefix`0006 alternately, a pair at a time, until the clip
// lasts at least `segundos` (the trembling end of a pull).
void rellenaJalon(engine::MovieClip& clip, const std::string& prefix, double segundos);

} // namespace volt
