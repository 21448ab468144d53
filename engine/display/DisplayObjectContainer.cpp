/*
 * Keeps an ordered list of shared child pointers in step with each child's raw parent link, and
 * passes events, hit tests and drawing down through it. Adding links the child before its events
 * go out, while removing sends the events first and unlinks afterwards; listeners run inside both
 * and may change the tree, so state is read again after them. Changes of membership or order call
 * EnterFrameRegistry::touch(), which tells a stage to sort its enter-frame list again.
 */
#include "engine/display/DisplayObjectContainer.h"

#include "engine/display/EnterFrameRegistry.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace engine {

// Children may outlive the container through other shared pointers, so their raw parent links are
// cleared; no removal events are sent here.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) c->parent_ = nullptr;
    if (!children_.empty()) EnterFrameRegistry::touch();
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    // A move within the same container only reorders: no event is sent and the child does not
    // count as jumped.
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // New here: drawn where it is now, never smeared from where it was before (or nowhere).
    child->jumped();
    // Clamped after the removal above, whose listeners may have changed the length of this list.
    index = std::clamp(index, 0, numChildren());
    // Room for a few children at once: a container that gains its second child in a frame does
    // not allocate then.
    if (children_.capacity() == 0) children_.reserve(8);
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    EnterFrameRegistry::touch();

    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener for the first event may have taken the child away again, so the parent is checked
    // before the stage event goes out.
    if (stage() && child->parent_ == this) {
        Event onStage(Event::ADDED_TO_STAGE, false);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()))
            c->broadcastEvent(onStage);
        else
            child->dispatchEvent(onStage);
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    return i >= 0 ? removeChildAt(i) : nullptr;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive after the list lets go of it. Both events go out while it is
    // still linked, so listeners can still reach its old parent.
    DisplayObjectPtr child = children_[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) {
        Event offStage(Event::REMOVED_FROM_STAGE, false);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()))
            c->broadcastEvent(offStage);
        else
            child->dispatchEvent(offStage);
    }
    // A listener may already have moved the child elsewhere.
    int now = getChildIndex(child.get());
    // If the child is gone by now, its parent link is left alone, since it may already name a new
    // container.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        EnterFrameRegistry::touch();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Both ends are inclusive. Going from the back keeps the indices still to come valid: with
    // five children, removeChildren(1, 3) removes 3, 2, 1.
    for (int i = end; i >= begin; --i) removeChildAt(i);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    // Negative indices count from the end: with three children, -1 gives 2, while -4 gives -1 and
    // so null.
    if (index < 0) index += numChildren();
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getChildPtrAt(int index) const {
    if (index < 0) index += numChildren();
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) return;
    // Holds the child while it is out of the list. The index counts positions after the erase:
    // moving A to 2 in A B C D gives B C A D.
    DisplayObjectPtr keep = children_[old];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
    EnterFrameRegistry::touch();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i >= 0 && j >= 0) std::swap(children_[i], children_[j]);
    EnterFrameRegistry::touch();
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& x, const DisplayObjectPtr& y) { return less(*x, *y); });
    EnterFrameRegistry::touch();
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const {
    for (; o; o = o->parent()) if (o == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // An empty container has a place but no size: its own origin, in the target space.
    if (children_.empty()) {
        Matrix m = getTransformationMatrix(targetSpace);
        Point p = m.transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    bool first = true;
    Rectangle r;
    for (auto& c : children_) {
        Rectangle b = c->getBounds(targetSpace);
        r = first ? b : r.united(b);
        first = false;
    }
    return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // The topmost child is asked first. The point moves into the child's space through the inverse
    // of its matrix, and a spot no child claims gives null, not the container.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible()) continue;
        Matrix m = c->transformationMatrix();
        m.invert();
        Point p = m.transform(local.x, local.y);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) {
    // When renderChildren calls this, toOutput already includes this object's matrix, so only the
    // alpha is folded in: 0.5 inside 0.5 gives 0.25.
    renderChildren(renderer, toOutput, parentAlpha * drawnAlpha());
}

void DisplayObjectContainer::renderChildren(Renderer& renderer, const Matrix& toOutput, float alpha) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        DisplayObject::Pose p;
        const DisplayObject::Drawn how =
            Interpolation::blending() ? c->drawnPose(Interpolation::blend(), p) : DisplayObject::Drawn::Stepped;
        if (how == DisplayObject::Drawn::Blended) {
            renderBlended(*c, p, renderer, toOutput, alpha);
            continue;
        }
        if (!c->hasVisibleArea()) continue;
        Matrix m = c->transformationMatrix();
        m.concat(toOutput);
        // After a jump the object and everything in it are drawn at the new state.
        std::optional<Interpolation::Stepped> stepped;
        // Raises the cut depth until this pass ends, so blending() is false for the whole subtree
        // and the next sibling can blend again.
        if (how == DisplayObject::Drawn::Jumped) stepped.emplace();
        c->render(renderer, m, alpha);
    }
}

void DisplayObjectContainer::renderBlended(DisplayObject& c, const DisplayObject::Pose& p, Renderer& renderer,
                                           const Matrix& toOutput, float alpha) {
    if (!c.visible() || p.alpha <= 0 || p.scaleX == 0 || p.scaleY == 0) return;
    Matrix m = matrixOf(p, c.pivotX(), c.pivotY());
    m.concat(toOutput);
    Interpolation::countBlendedDraw();
    // The alpha argument holds only the ancestors' share; the child's own interpolated alpha is
    // handed over in this field, and the flag is up for this one render call.
    c.blendedAlpha_ = p.alpha;
    c.drawingBlended_ = true;
    c.render(renderer, m, alpha);
    c.drawingBlended_ = false;
}

void DisplayObjectContainer::collectDescendants(std::vector<DisplayObjectPtr>& out, EventType::Id type) {
    // Parents are collected before their children; the shared pointers keep recipients alive even
    // if a listener removes them.
    if (hasEventListener(type)) out.push_back(sharedThis());
    for (auto& c : children_) {
        if (auto* cc = dynamic_cast<DisplayObjectContainer*>(c.get()))
            cc->collectDescendants(out, type);
        else if (c->hasEventListener(type))
            out.push_back(c);
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // Recipients are fixed before the first listener runs; the pools avoid allocating per frame.
    thread_local std::deque<std::vector<DisplayObjectPtr>> pool;
    thread_local std::size_t depth = 0;
    // One list per nesting level: the outer broadcast fills pool[0], and one started by a listener
    // fills pool[1] without disturbing it.
    if (pool.size() <= depth) pool.resize(depth + 1);
    std::vector<DisplayObjectPtr>& recipients = pool[depth];
    recipients.clear();
    collectDescendants(recipients, event.typeId());
    ++depth;
    // Index access: a nested broadcast may grow the pool and move the outer vectors.
    std::size_t myDepth = depth - 1;
    for (std::size_t i = 0; i < pool[myDepth].size(); ++i) {
        DisplayObjectPtr o = pool[myDepth][i];
        o->dispatchEvent(event);
    }
    --depth;
    pool[myDepth].clear();
}

} // namespace engine
