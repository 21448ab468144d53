/*
 * Sends the replaced global operator new through one hook, which counts and optionally traces the
 * call before malloc serves it, while the matching deletes just free.
 */
#include "ContadorAllocs.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
bool g_traces = std::getenv("VOLT_ALLOC_TRACE") != nullptr;

namespace {
// Per thread, so a nested allocation during a trace is still counted but doesn't start another
// trace.
thread_local bool t_inTrace = false;

[[maybe_unused]] void noteAllocation() {
    if (!g_counting.load(std::memory_order_relaxed)) return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_traces && !t_inTrace) {
        t_inTrace = true;
        void* frames[24];
        int n = backtrace(frames, 24);
        // Writes straight to stderr's descriptor, where backtrace_symbols would malloc its result.
        backtrace_symbols_fd(frames, n, 2);
        const char sep[] = "----\n";
        (void)!write(2, sep, sizeof sep - 1);
        t_inTrace = false;
    }
}
} // namespace

#if VOLT_CUENTA_ALLOCS
// The counting replacement of the global allocation functions pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    noteAllocation();
    // malloc(0) may return null, which would throw here, so a zero size asks for 1 byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    noteAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The size goes unused because free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
