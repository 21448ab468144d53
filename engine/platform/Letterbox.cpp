#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(float ow, float oh, float sw, float sh) {
    Letterbox l;
    if (ow <= 0 || oh <= 0 || sw <= 0 || sh <= 0) return l;
    l.scale = std::min(ow / sw, oh / sh);
    // Whole-pixel offsets; a spare of less than a pixel (rounding of the measured stage) is no bar.
    l.x = std::floor((ow - sw * l.scale) / 2);
    l.y = std::floor((oh - sh * l.scale) / 2);
    if (l.x < 1) l.x = 0;
    if (l.y < 1) l.y = 0;
    return l;
}

Point Letterbox::toStage(float ox, float oy) const {
    if (scale <= 0) return {ox, oy};
    return {(ox - x) / scale, (oy - y) / scale};
}

} // namespace engine
