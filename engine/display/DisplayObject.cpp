/*
 * Keeps a node's transform, converts between coordinate spaces and supplies the pose to draw
 * between two steps. A setter such as setRotation() first saves the pose from before the current
 * step, then changes the field and marks the cached matrix dirty; transformationMatrix() rebuilds
 * it when next asked. Conversions multiply these matrices along the parent chain. drawnPose()
 * blends the saved pose with the present one.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/EnterFrameRegistry.h"
#include "engine/display/Stage.h"

#include <cmath>
#include <vector>

namespace engine {

DisplayObject::~DisplayObject() {
    // The registry was handed this raw pointer, so the entry must go before the object does.
    if (inEnterFrameRegistry_) EnterFrameRegistry::remove(this);
}

void DisplayObject::listeningChanged(EventType::Id type, bool listening) {
    static const EventType::Id enterFrame = EventType::of(Event::ENTER_FRAME);
    // The flag keeps add and remove paired: a repeated notice with the same state changes nothing.
    if (type != enterFrame || listening == inEnterFrameRegistry_) return;
    inEnterFrameRegistry_ = listening;
    if (listening)
        EnterFrameRegistry::add(this);
    else
        EnterFrameRegistry::remove(this);
}

namespace {
constexpr float kPi = 3.14159265358979f;
}

void DisplayObject::setRotation(float r) {
    while (r < -kPi) r += 2 * kPi;
    while (r > kPi) r -= 2 * kPi;
    if (rotation_ != r) {
        // Must come before the assignment, since it copies the current fields as the old pose.
        willMove();
        rotation_ = r;
        dirty_ = true;
    }
}

void DisplayObject::setAlpha(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (alpha_ == v) return;
    // The cached matrix stays valid, as matrixOf() does not use alpha.
    willMove();
    alpha_ = v;
}

void DisplayObject::keepPreviousPose() {
    previous_ = {x_, y_, scaleX_, scaleY_, rotation_, skewX_, skewY_, alpha_};
    poseStep_ = Interpolation::step();
    poseJumped_ = false;
}

void DisplayObject::jumped() {
    // previous_ may be stale here; drawnPose() returns on the flag before reading it. Later
    // setters in the same step find poseStep_ current and leave the jump in force.
    poseStep_ = Interpolation::step();
    poseJumped_ = true;
}

void DisplayObject::shiftPrevious(float dx, float dy) {
    // Makes previous_ belong to this step before it is shifted. A strip going from -98 to -102 and
    // wrapped by 100 to -2 gets a previous x of 2, so it is drawn moving from 2 to -2.
    willMove();
    previous_.x += dx;
    previous_.y += dy;
}

DisplayObject::Drawn DisplayObject::drawnPose(float t, Pose& out) const {
    if (poseStep_ != Interpolation::step()) return Drawn::Stepped;
    if (poseJumped_) return Drawn::Jumped;
    const Pose& p = previous_;
    if (std::abs(x_ - p.x) > Interpolation::kJumpDistance || std::abs(y_ - p.y) > Interpolation::kJumpDistance)
        return Drawn::Jumped;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    // The short way round: from 170 to -170 degrees is 20 degrees, not 340.
    float turn = rotation_ - p.rotation;
    // Both angles lie within -pi..pi, so one correction is enough.
    if (turn > kPi) turn -= 2 * kPi;
    else if (turn < -kPi) turn += 2 * kPi;
    // Whole points at both steps stay whole in between: what is placed on whole pixels (copies of
    // a strip side by side) is drawn there, never on a fraction that would show the seams.
    auto place = [t](float a, float b) {
        // From 10 to 13 at t = 0.5 this gives 11.5, drawn at 12.
        const float v = a + (b - a) * t;
        return a == std::floor(a) && b == std::floor(b) ? std::floor(v + 0.5f) : v;
    };
    out = {place(p.x, x_),         place(p.y, y_),         mix(p.scaleX, scaleX_),
           mix(p.scaleY, scaleY_), p.rotation + turn * t, mix(p.skewX, skewX_),
           mix(p.skewY, skewY_),   mix(p.alpha, alpha_)};
    return Drawn::Blended;
}

Matrix DisplayObject::matrixOf(const Pose& p, float pivotX, float pivotY) {
    Matrix m;
    if (p.skewX == 0 && p.skewY == 0) {
        if (p.rotation == 0) {
            m = {p.scaleX, 0, 0, p.scaleY, 0, 0};
        } else {
            float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
            m = {cs * p.scaleX, sn * p.scaleX, -sn * p.scaleY, cs * p.scaleY, 0, 0};
        }
    } else {
        m = {p.scaleX * std::cos(p.skewY + p.rotation), p.scaleX * std::sin(p.skewY + p.rotation),
             -p.scaleY * std::sin(p.skewX + p.rotation), p.scaleY * std::cos(p.skewX + p.rotation), 0, 0};
    }
    // Puts the pivot on (x, y): with x 100, pivotX 10, scale 2 and no rotation, tx is 80 and local
    // 10 lands on 20 + 80 = 100.
    m.tx = p.x - pivotX * m.a - pivotY * m.c;
    m.ty = p.y - pivotX * m.b - pivotY * m.d;
    return m;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (dirty_) {
        matrix_ = matrixOf({x_, y_, scaleX_, scaleY_, rotation_, skewX_, skewY_, alpha_}, pivotX_, pivotY_);
        dirty_ = false;
    }
    return matrix_;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return Matrix::identity();
    // Local to root.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // An ancestor as target ends the walk early, with no inversion needed.
        if (o == target) return toRoot;
        toRoot.concat(o->transformationMatrix());
    }
    if (!target) return toRoot;
    // Root to the target's space: invert the target's own local-to-root matrix.
    Matrix targetToRoot;
    for (const DisplayObject* o = target; o; o = o->parent_) targetToRoot.concat(o->transformationMatrix());
    targetToRoot.invert();
    toRoot.concat(targetToRoot);
    return toRoot;
}

float DisplayObject::width() const { return getBounds(parent_).width; }
float DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(float w) {
    // Measure unscaled, then scale to the requested size.
    float old = scaleX_;
    // With a natural width of 50, asking for 100 gives scale 2; a natural width of 0 puts the old
    // scale back.
    setScaleX(1);
    float natural = width();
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

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

Point DisplayObject::localToGlobal(Point p) const { return getTransformationMatrix(nullptr).transform(p.x, p.y); }

Point DisplayObject::globalToLocal(Point p) const {
    Matrix m = getTransformationMatrix(nullptr);
    m.invert();
    return m.transform(p.x, p.y);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::removeFromParent() {
    // The parent may hold the last shared pointer, so the object may be gone when this returns.
    if (parent_) parent_->removeChild(this);
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

} // namespace engine
