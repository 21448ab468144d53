// Sending events must not touch the heap once listeners exist: the game dispatches several every
// frame. This binary counts every allocation made through operator new.
#include "engine/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations++;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
class Node : public engine::EventDispatcher {
public:
    explicit Node(Node* parent = nullptr) : parent_(parent) {}
    engine::EventDispatcher* bubbleParent() const override { return parent_; }
    Node* parent_;
};
} // namespace

TEST(EventAllocations, DispatchingAllocatesNothing) {
    auto root = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>(root.get());
    int heard = 0;
    // Listener captures larger than a std::function's inline buffer.
    struct Big { int* counter; double pad[4]; };
    Big big{&heard, {}};
    leaf->addEventListener(engine::Event::REMOVED_FROM_STAGE, [big](engine::Event&) { ++*big.counter; });
    root->addEventListener(engine::Event::REMOVED_FROM_STAGE, [big](engine::Event&) { ++*big.counter; });
    {
        engine::Event warm(engine::Event::REMOVED_FROM_STAGE, true); // first use sizes the chain pool
        leaf->dispatchEvent(warm);
    }
    long before = g_allocations.load();
    for (int i = 0; i < 100; ++i) {
        engine::Event e(engine::Event::REMOVED_FROM_STAGE, true); // a 16-letter type
        leaf->dispatchEvent(e);
        leaf->dispatchEventWith(engine::Event::ENTER_FRAME);
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(heard, 2 + 200);
}

// The holders of listeners are shared: objects that go hand theirs back, so listeners added later
// (an object's first one in the frame loop) find them made, however many objects came and went.
TEST(EventAllocations, ObjectsThatGoHandTheirListenerHoldersBack) {
    // More objects than there are spare holders at the start.
    for (int ronda = 0; ronda < 3; ++ronda) {
        std::vector<std::shared_ptr<Node>> nodos;
        for (int i = 0; i < 300; ++i) {
            nodos.push_back(std::make_shared<Node>());
            nodos.back()->reserveListeners(1);
        }
        if (ronda > 0) {
            const long before = g_allocations.load();
            for (auto& n : nodos) n->addEventListener(engine::Event::ENTER_FRAME, [](engine::Event&) {});
            // The first 256 take holders the last round's objects handed back.
            EXPECT_EQ(g_allocations.load() - before, 300 - 256);
        } else {
            for (auto& n : nodos) n->addEventListener(engine::Event::ENTER_FRAME, [](engine::Event&) {});
        }
    }
}
