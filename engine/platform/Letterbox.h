#pragma once

#include "engine/display/Geometry.h"

namespace engine {

// Fits the logical stage into an output of another shape without distorting it: one uniform scale,
// the stage centred, bars of the spare space on two sides. The same transform maps drawing from
// stage points to output pixels and, inverted, pointer positions from output pixels to stage points.
struct Letterbox {
    float scale = 1;
    float x = 0, y = 0; // where the stage's top-left corner lands, in output pixels

    static Letterbox fit(float outputWidth, float outputHeight, float stageWidth, float stageHeight);

    Matrix matrix() const { return Matrix{scale, 0, 0, scale, x, y}; }
    Point toStage(float outputX, float outputY) const;
    // The stage's area in output pixels.
    Rectangle area(float stageWidth, float stageHeight) const { return {x, y, stageWidth * scale, stageHeight * scale}; }
};

} // namespace engine
