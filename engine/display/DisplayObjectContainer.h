#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <vector>

namespace engine {

// A display object that owns an ordered list of children; later children draw on top.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adds (or moves) a child to the top / to an index; returns it. A child already in another
    // container is removed from there first.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Removes and returns the child (null when it is not a child).
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren(int begin = 0, int end = -1);

    int numChildren() const { return int(children_.size()); }
    // Room for n children, made now: a container that fills up in the frame loop allocates nothing.
    void reserveChildren(std::size_t n) { children_.reserve(n); }
    DisplayObject* getChildAt(int index) const;
    DisplayObjectPtr getChildPtrAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // True for this object and any descendant.
    bool contains(const DisplayObject* o) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) override;

    // Sends an event to this object and every descendant (not bubbling).
    void broadcastEvent(Event& event);

protected:
    DisplayObjectContainer() = default;
    void renderChildren(Renderer& renderer, const Matrix& toOutput, float alpha);

private:
    // A child a present draws between two steps, at its interpolated pose `p`.
    static void renderBlended(DisplayObject& child, const DisplayObject::Pose& p, Renderer& renderer,
                              const Matrix& toOutput, float alpha);
    void collectDescendants(std::vector<DisplayObjectPtr>& out, EventType::Id withListenerFor);
    friend class Stage;

    std::vector<DisplayObjectPtr> children_;
};

} // namespace engine
