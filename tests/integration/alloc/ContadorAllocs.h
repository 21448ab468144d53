#pragma once

// The allocation counter of this test binary: a replacement of the global operator new that
// counts, while `g_counting` is on, every allocation in `g_allocations`. VOLT_ALLOC_TRACE=1 prints
// where each counted allocation came from (addr2line reads it).

#include <atomic>

// Under AddressSanitizer the sanitizer owns the allocation functions (and counting allocations
// means nothing there): the replacement and the tests that read it are for the normal build.
#if defined(__SANITIZE_ADDRESS__)
#define VOLT_CUENTA_ALLOCS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOLT_CUENTA_ALLOCS 0
#endif
#endif
#ifndef VOLT_CUENTA_ALLOCS
#define VOLT_CUENTA_ALLOCS 1
#endif

extern std::atomic<bool> g_counting;
extern std::atomic<long> g_allocations;
extern bool g_traces;

// The allocations `hecho()` makes, counted.
template <class F>
long cuentaAllocs(F&& hecho) {
    const long antes = g_allocations.load();
    g_counting = true;
    hecho();
    g_counting = false;
    return g_allocations.load() - antes;
}
