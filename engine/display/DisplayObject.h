#pragma once

#include "engine/display/Geometry.h"
#include "engine/display/Interpolation.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class DisplayObjectContainer;
class Renderer;
class Stage;

// The base of everything on the display list: a node with a position, pivot, scale, rotation
// (radians), skew, alpha, visibility and touchability, owned by its parent container.
//
// Display objects are created with std::make_shared and owned by shared pointers; the parent
// link is a plain back pointer that the container keeps up to date.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    float x() const { return x_; }
    float y() const { return y_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float rotation() const { return rotation_; }
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    float alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    const std::string& name() const { return name_; }

    void setX(float v) { if (x_ != v) { willMove(); x_ = v; dirty_ = true; } }
    void setY(float v) { if (y_ != v) { willMove(); y_ = v; dirty_ = true; } }
    void setPosition(float x, float y) { setX(x); setY(y); }
    // A new pivot re-anchors the object: drawn at its new state until the next step.
    void setPivotX(float v) { if (pivotX_ != v) { jumped(); pivotX_ = v; dirty_ = true; } }
    void setPivotY(float v) { if (pivotY_ != v) { jumped(); pivotY_ = v; dirty_ = true; } }
    void setPivot(float x, float y) { setPivotX(x); setPivotY(y); }
    void setScaleX(float v) { if (scaleX_ != v) { willMove(); scaleX_ = v; dirty_ = true; } }
    void setScaleY(float v) { if (scaleY_ != v) { willMove(); scaleY_ = v; dirty_ = true; } }
    void setScale(float v) { setScaleX(v); setScaleY(v); }
    // Rotation in radians, normalised to -pi..pi.
    void setRotation(float radians);
    void setSkewX(float v) { if (skewX_ != v) { willMove(); skewX_ = v; dirty_ = true; } }
    void setSkewY(float v) { if (skewY_ != v) { willMove(); skewY_ = v; dirty_ = true; } }
    void setAlpha(float v);
    // Shown again: drawn where it is now, not from where it was hidden.
    void setVisible(bool v) { if (v && !visible_) jumped(); visible_ = v; }
    void setTouchable(bool v) { touchable_ = v; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounds in the parent's space; setting it changes the scale.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor, and the stage when the object is on it.
    DisplayObject* root();
    Stage* stage();

    // Local to parent.
    const Matrix& transformationMatrix() const;
    // Local to the target's space (null: the root's space).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds in the target's space (null: the root's space; this: local bounds).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under a local point: this or a descendant; null when nothing visible and
    // touchable is there.
    virtual DisplayObject* hitTest(Point local);

    void removeFromParent();

    // Draws the object. `toOutput` maps local coordinates to output pixels.
    virtual void render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) = 0;

    bool hasVisibleArea() const { return visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0; }

    // Drawing between steps (see Interpolation). jumped(): the object's change in this step is a
    // jump (a reset, a teleport), drawn at the new state until the next step. shiftPrevious():
    // the state before this step moves along by (dx, dy), for a move that is no motion on screen
    // (a repeating strip wrapped round by the length of its pattern).
    void jumped();
    void shiftPrevious(float dx, float dy);
    // The alpha drawn now: the interpolated one while a present draws between steps.
    float drawnAlpha() const { return drawingBlended_ ? blendedAlpha_ : alpha_; }

    EventDispatcher* bubbleParent() const override;

    std::shared_ptr<DisplayObject> sharedThis() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }

protected:
    DisplayObject() = default;
    // Keeps the object in the enter-frame registry while it listens for enter-frame.
    void listeningChanged(EventType::Id type, bool listening) override;

private:
    friend class DisplayObjectContainer;

    // What interpolates between two steps.
    struct Pose {
        float x, y, scaleX, scaleY, rotation, skewX, skewY, alpha;
    };
    enum class Drawn { Stepped, Blended, Jumped };
    // Keeps the state from before this step, the first time something changes in it.
    void willMove() {
        if (poseStep_ != Interpolation::step()) keepPreviousPose();
    }
    void keepPreviousPose();
    // How the object is drawn at the blend `t`; `out` is the pose to draw when Blended.
    Drawn drawnPose(float t, Pose& out) const;
    static Matrix matrixOf(const Pose& p, float pivotX, float pivotY);

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    float alpha_ = 1;
    bool visible_ = true, touchable_ = true;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool dirty_ = true;
    bool inEnterFrameRegistry_ = false;
    // The state before the step poseStep_ (valid when that is the current step); a new object
    // counts as jumped in the step it was made in.
    Pose previous_{};
    std::uint32_t poseStep_ = Interpolation::step();
    bool poseJumped_ = true;
    bool drawingBlended_ = false;
    float blendedAlpha_ = 1;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace engine
