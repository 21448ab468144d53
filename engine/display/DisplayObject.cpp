/*
 * Gives an object its place in the display tree: its own matrix, conversions to other objects'
 * spaces, its size and its hit area. Changes to the transform set a dirty flag, and the matrix is
 * rebuilt when next read. Conversions multiply these matrices up the parent chain, so they follow
 * the current tree and nothing beyond each object's own matrix is cached. The object also enters
 * and leaves EnterFrameRegistry as its frame listeners come and go.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/EnterFrameRegistry.h"
#include "engine/display/Stage.h"

#include <cmath>
#include <vector>

namespace engine {

DisplayObject::~DisplayObject() {
    // The registry was given a raw pointer to this object, which must not outlive it.
    if (inEnterFrameRegistry_) EnterFrameRegistry::remove(this);
}

void DisplayObject::listeningChanged(EventType::Id type, bool listening) {
    static const EventType::Id enterFrame = EventType::of(Event::ENTER_FRAME);
    // The flag mirrors membership, so repeated notifications neither add the object twice nor
    // remove it when absent.
    if (type != enterFrame || listening == inEnterFrameRegistry_) return;
    inEnterFrameRegistry_ = listening;
    if (listening)
        EnterFrameRegistry::add(this);
    else
        EnterFrameRegistry::remove(this);
}

// Wraps the angle into -pi to pi by whole turns, so 4 becomes about -2.283. An angle equal to the
// stored one after wrapping leaves the matrix cached.
void DisplayObject::setRotation(float r) {
    constexpr float kPi = 3.14159265358979f;
    while (r < -kPi) r += 2 * kPi;
    while (r > kPi) r -= 2 * kPi;
    if (rotation_ != r) {
        rotation_ = r;
        dirty_ = true;
    }
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (dirty_) {
        Matrix& m = matrix_;
        // Shortcuts for the common cases: with zero skew the general formula gives the same values
        // at the cost of more trigonometry.
        if (skewX_ == 0 && skewY_ == 0) {
            if (rotation_ == 0) {
                m = {scaleX_, 0, 0, scaleY_, 0, 0};
            } else {
                float cs = std::cos(rotation_), sn = std::sin(rotation_);
                m = {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
            }
        } else {
            m = {scaleX_ * std::cos(skewY_ + rotation_), scaleX_ * std::sin(skewY_ + rotation_),
                 -scaleY_ * std::sin(skewX_ + rotation_), scaleY_ * std::cos(skewX_ + rotation_), 0, 0};
        }
        // Chosen so that the pivot lands on (x, y): with x 100, pivotX 10 and scale 2, tx is 80,
        // and 10 * 2 + 80 is 100 again. It uses a to d, so it must come after them.
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
        dirty_ = false;
    }
    return matrix_;
}

// A null target means the space outside the root, with the root's own matrix included.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return Matrix::identity();
    // Local to root.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // An ancestor is met before its own matrix is added, which is exactly its local space, so
        // no inversion is needed.
        if (o == target) return toRoot;
        toRoot.concat(o->transformationMatrix());
    }
    if (!target) return toRoot;
    // Root to the target's space: invert the target's own local-to-root matrix.
    Matrix targetToRoot;
    for (const DisplayObject* o = target; o; o = o->parent_) targetToRoot.concat(o->transformationMatrix());
    targetToRoot.invert();
    // The order is local to root, then root to target; matrices of shared ancestors cancel out.
    toRoot.concat(targetToRoot);
    return toRoot;
}

// Measured in the parent's space, so the object's own scale and rotation count.
float DisplayObject::width() const { return getBounds(parent_).width; }
float DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(float w) {
    // Measure unscaled, then scale to the requested size.
    float old = scaleX_;
    setScaleX(1);
    float natural = width();
    // A natural width of 50 and a request of 100 give scale 2. With no natural width there is
    // nothing to divide by, so the old scale returns.
    setScaleX(natural != 0 ? w / natural : old);
}

void DisplayObject::setHeight(float h) {
    float old = scaleY_;
    setScaleY(1);
    float natural = height();
    setScaleY(natural != 0 ? h / natural : old);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Null while the topmost object is not a Stage, as in a detached subtree.
Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

Point DisplayObject::localToGlobal(Point p) const { return getTransformationMatrix(nullptr).transform(p.x, p.y); }

Point DisplayObject::globalToLocal(Point p) const {
    Matrix m = getTransformationMatrix(nullptr);
    m.invert();
    return m.transform(p.x, p.y);
}

// The point is in this object's own space and is tested against its bounds rectangle, not its
// drawn shape.
DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

} // namespace engine
