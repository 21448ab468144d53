#include "engine/display/Stage.h"

namespace engine {

void Stage::advanceTime(double passedTime) {
    enterFrame_.setPassedTime(passedTime);
    broadcastEvent(enterFrame_);
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (local.x < 0 || local.y < 0 || local.x > width_ || local.y > height_) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    Rectangle r{0, 0, width_, height_};
    if (targetSpace == this || targetSpace == nullptr) return r;
    return getTransformationMatrix(targetSpace).transformRect(r);
}

} // namespace engine
