// Sending events must not touch the heap once listeners exist: the game dispatches several every
// frame. This binary counts every allocation made through operator new.
#include "engine/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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
