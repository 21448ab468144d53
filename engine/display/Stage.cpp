#include "engine/display/Stage.h"

#include "engine/display/EnterFrameRegistry.h"

namespace engine {

void Stage::advanceTime(double passedTime) {
    // A listener that advances the stage again from inside a delivery is not followed.
    if (inDelivery_) return;
    enterFrame_.setPassedTime(passedTime);
    if (orderVersion_ != EnterFrameRegistry::version()) {
        EnterFrameRegistry::collect(this, order_);
        orderVersion_ = EnterFrameRegistry::version();
    }
    if (order_.empty()) return;
    // Owned copies: a listener may release any of the others.
    inDelivery_ = true;
    delivering_.clear();
    if (delivering_.capacity() < order_.capacity()) delivering_.reserve(order_.capacity());
    for (DisplayObject* o : order_) {
        DisplayObjectPtr sp = std::static_pointer_cast<DisplayObject>(o->weak_from_this().lock());
        // Not owned by a shared_ptr (a member or stack object): a non-owning alias.
        if (!sp) sp = DisplayObjectPtr(DisplayObjectPtr(), o);
        delivering_.push_back(std::move(sp));
    }
    const EventType::Id type = enterFrame_.typeId();
    for (const DisplayObjectPtr& o : delivering_)
        if (o->hasEventListener(type) && o->root() == this) o->dispatchEvent(enterFrame_);
    delivering_.clear();
    inDelivery_ = false;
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
