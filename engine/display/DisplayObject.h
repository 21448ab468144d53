#pragma once

#include "engine/display/Geometry.h"
#include "engine/events/EventDispatcher.h"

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

    void setX(float v) { if (x_ != v) { x_ = v; dirty_ = true; } }
    void setY(float v) { if (y_ != v) { y_ = v; dirty_ = true; } }
    void setPosition(float x, float y) { setX(x); setY(y); }
    void setPivotX(float v) { if (pivotX_ != v) { pivotX_ = v; dirty_ = true; } }
    void setPivotY(float v) { if (pivotY_ != v) { pivotY_ = v; dirty_ = true; } }
    void setPivot(float x, float y) { setPivotX(x); setPivotY(y); }
    void setScaleX(float v) { if (scaleX_ != v) { scaleX_ = v; dirty_ = true; } }
    void setScaleY(float v) { if (scaleY_ != v) { scaleY_ = v; dirty_ = true; } }
    void setScale(float v) { setScaleX(v); setScaleY(v); }
    // Rotation in radians, normalised to -pi..pi.
    void setRotation(float radians);
    void setSkewX(float v) { if (skewX_ != v) { skewX_ = v; dirty_ = true; } }
    void setSkewY(float v) { if (skewY_ != v) { skewY_ = v; dirty_ = true; } }
    void setAlpha(float v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    void setVisible(bool v) { visible_ = v; }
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

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    float alpha_ = 1;
    bool visible_ = true, touchable_ = true;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool dirty_ = true;
    bool inEnterFrameRegistry_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace engine
