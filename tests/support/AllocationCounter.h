// Counts heap allocations while a test asks it to, to show that per-frame work allocates nothing.
// Include it in exactly one source file of a test program: it replaces the global operator new.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace harbour_test {

inline std::atomic<bool> g_countAllocations{false};
inline std::atomic<int> g_allocations{0};

/// Counts the allocations made while it lives.
class AllocationCounter {
  public:
    AllocationCounter() {
        g_allocations = 0;
        g_countAllocations = true;
    }
    ~AllocationCounter() { g_countAllocations = false; }
    int Count() const { return g_allocations; }
};

} // namespace harbour_test

void* operator new(std::size_t size) {
    if (harbour_test::g_countAllocations) ++harbour_test::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
