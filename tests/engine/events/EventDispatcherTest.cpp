/*
 * Checks the order and reach of event dispatch, from the target up through bubbleParent to the
 * root, and what listeners may do while a dispatch is running. Small Node chains replace real
 * display objects, and listeners record their calls in local counters or vectors. Several tests
 * change the listener list, release the dispatcher or send further events from inside a listener,
 * so the exact call counts matter.
 */
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// A chain of dispatchers standing in for display objects.
class Node : public EventDispatcher {
public:
    // The parent is a plain pointer that owns nothing; the shared_ptrs in each test keep the whole
    // chain alive during dispatch.
    explicit Node(Node* parent = nullptr) : parent_(parent) {}
    EventDispatcher* bubbleParent() const override { return parent_; }
    Node* parent_;
};
} // namespace

TEST(EventDispatcher, BubblesFromTargetToRootWithCurrentTarget) {
    auto root = std::make_shared<Node>();
    auto mid = std::make_shared<Node>(root.get());
    auto leaf = std::make_shared<Node>(mid.get());
    std::vector<std::string> seen;
    // Builds a listener that logs its own name plus whether target and currentTarget were right.
    // The name is captured by value because the parameter is gone once rec returns; the rest
    // refers to the test's locals, which outlive the dispatches.
    auto rec = [&](const char* who) {
        return [&, who](Event& e) {
            seen.push_back(std::string(who) + (e.target() == leaf.get() ? ":leaf" : ":?") +
                           (e.currentTarget() == (who[0] == 'r' ? (EventDispatcher*)root.get()
                                                  : who[0] == 'm' ? (EventDispatcher*)mid.get()
                                                                  : (EventDispatcher*)leaf.get())
                                ? "" : ":badcurrent"));
        };
    };
    root->addEventListener("ping", rec("root"));
    mid->addEventListener("ping", rec("mid"));
    leaf->addEventListener("ping", rec("leaf"));

    Event bubbling("ping", true);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf:leaf", "mid:leaf", "root:leaf"}));

    seen.clear();
    // The same listeners with a non-bubbling event: only the target hears it, although its parents
    // also listen for "ping".
    Event flat("ping", false);
    leaf->dispatchEvent(flat);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf:leaf"}));
}

TEST(EventDispatcher, StopPropagationKeepsCurrentObjectsListeners) {
    auto root = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>(root.get());
    int leafCalls = 0, rootCalls = 0;
    leaf->addEventListener("x", [&](Event& e) { ++leafCalls; e.stopPropagation(); });
    leaf->addEventListener("x", [&](Event&) { ++leafCalls; });
    root->addEventListener("x", [&](Event&) { ++rootCalls; });
    Event e("x", true);
    leaf->dispatchEvent(e);
    // stopPropagation blocks the step up to root but not the remaining listeners on leaf, so both
    // leaf listeners count.
    EXPECT_EQ(leafCalls, 2);
    EXPECT_EQ(rootCalls, 0);

    leafCalls = 0;
    auto other = std::make_shared<Node>();
    other->addEventListener("y", [&](Event& ev) { ++leafCalls; ev.stopImmediatePropagation(); });
    other->addEventListener("y", [&](Event&) { ++leafCalls; });
    Event y("y");
    other->dispatchEvent(y);
    // stopImmediatePropagation also skips later listeners on the same object, so the second one
    // never counts.
    EXPECT_EQ(leafCalls, 1);
}

TEST(EventDispatcher, ListenersRemovedOrAddedDuringDispatch) {
    auto n = std::make_shared<Node>();
    std::vector<int> calls;
    // Declared before the first listener, which captures it by reference, and filled in below once
    // the second listener has its id.
    ListenerId second = 0;
    n->addEventListener("e", [&](Event&) {
        calls.push_back(1);
        n->removeEventListener("e", second);                      // not called any more
        n->addEventListener("e", [&](Event&) { calls.push_back(3); }); // from the next dispatch on
    });
    second = n->addEventListener("e", [&](Event&) { calls.push_back(2); });
    n->dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The first listener runs again and adds another listener, but only the one added in the
    // previous dispatch is heard, hence a single 3.
    n->dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(n->hasEventListener("e"));
    n->removeEventListeners();
    EXPECT_FALSE(n->hasEventListener("e"));
}

TEST(EventDispatcher, ListenerThatReleasesItsDispatcherIsSafe) {
    auto n = std::make_shared<Node>();
    std::weak_ptr<Node> weak = n;
    int calls = 0;
    n->addEventListener("e", [&](Event&) {
        ++calls;
        n.reset(); // the last owner goes away while the listener runs
    });
    n->addEventListener("e", [&](Event&) { ++calls; });
    // The temporary from lock() holds a reference until the statement ends, so the node outlives
    // n.reset() and the second listener still runs. By the expired() check that reference is gone
    // as well.
    weak.lock()->dispatchEventWith("e");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(weak.expired());
}

TEST(EventDispatcher, PreventDefaultIsVisibleToSender) {
    auto n = std::make_shared<Node>();
    n->addEventListener(Event::KEY_DOWN, [](Event& e) {
        // The cast relies on this test sending only KeyboardEvent objects as KEY_DOWN.
        if (static_cast<KeyboardEvent&>(e).keyCode() == KeyCode::BACK) e.preventDefault();
    });
    KeyboardEvent back(Event::KEY_DOWN, KeyCode::BACK), other(Event::KEY_DOWN, 'A');
    n->dispatchEvent(back);
    n->dispatchEvent(other);
    EXPECT_TRUE(back.isDefaultPrevented());
    EXPECT_FALSE(other.isDefaultPrevented());
}

TEST(EventDispatcher, NestedBubblingDispatchFromAListener) {
    // A listener of a bubbling event sends other bubbling events (as removing a child from a
    // touch handler does); the outer dispatch must carry on to the root afterwards.
    auto root = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>(root.get());
    int rootTaps = 0, inner = 0;
    leaf->addEventListener("tap", [&](Event&) {
        for (int i = 0; i < 4; ++i) {
            Event nested("removed", true);
            leaf->dispatchEvent(nested);
        }
    });
    // Adds a third level: tap, removed and deeper are all in progress at once, each with its own
    // path to root.
    leaf->addEventListener("removed", [&](Event&) {
        Event deeper("deeper", true);
        leaf->dispatchEvent(deeper);
    });
    root->addEventListener("removed", [&](Event&) { ++inner; });
    root->addEventListener("tap", [&](Event&) { ++rootTaps; });
    Event tap("tap", true);
    leaf->dispatchEvent(tap);
    // One "removed" per loop turn reaches root, so the nested dispatches bubble fully too.
    EXPECT_EQ(inner, 4);
    EXPECT_EQ(rootTaps, 1);
}
