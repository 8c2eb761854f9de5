#include "engine/prefs/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Size classes: multiples of 16 bytes up to 256, then four steps per doubling up to 64 KiB, so that at most a
// quarter of a block goes unused.
constexpr size_t kSmallStep = 16;
constexpr size_t kSmallLimit = 256;
constexpr int kSmallClasses = int(kSmallLimit / kSmallStep);
constexpr int kDoublings = 8;
constexpr int kClasses = kSmallClasses + kDoublings * 4;
constexpr size_t kLargest = kSmallLimit << kDoublings;

/// Before every block: its usable size and class (16 bytes keep the block aligned for anything).
struct alignas(16) Header {
    size_t size;
    int sizeClass; ///< -1: straight from the heap, and back to it when freed
};

/// A free block's first bytes link it to the next free block of its class.
struct FreeBlock {
    FreeBlock* next;
};

int ClassOf(size_t n) {
    if (n <= kSmallLimit) return n == 0 ? 0 : int((n - 1) / kSmallStep);
    int k = 0;
    while ((kSmallLimit << (k + 1)) < n)
        ++k;
    const size_t base = kSmallLimit << k;
    return kSmallClasses + k * 4 + int((n - base - 1) / (base / 4));
}

size_t ClassSize(int c) {
    if (c < kSmallClasses) return size_t(c + 1) * kSmallStep;
    const int k = (c - kSmallClasses) / 4, step = (c - kSmallClasses) % 4;
    const size_t base = kSmallLimit << k;
    return base + size_t(step + 1) * (base / 4);
}

std::mutex g_lock; // SQLite calls from whichever thread uses a connection
std::array<FreeBlock*, kClasses> g_free{};

Header* HeaderOf(void* p) {
    return static_cast<Header*>(p) - 1;
}

void* Take(int n) {
    if (n <= 0) return nullptr;
    const size_t wanted = size_t(n);
    const int c = wanted > kLargest ? -1 : ClassOf(wanted);
    if (c >= 0) {
        std::lock_guard<std::mutex> lock(g_lock);
        if (FreeBlock* b = g_free[size_t(c)]) {
            g_free[size_t(c)] = b->next;
            return b;
        }
    }
    const size_t size = c >= 0 ? ClassSize(c) : wanted;
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (h == nullptr) return nullptr;
    h->size = size;
    h->sizeClass = c;
    return h + 1;
}

void Give(void* p) {
    if (p == nullptr) return;
    Header* h = HeaderOf(p);
    if (h->sizeClass < 0) {
        std::free(h);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    std::lock_guard<std::mutex> lock(g_lock);
    b->next = g_free[size_t(h->sizeClass)];
    g_free[size_t(h->sizeClass)] = b;
}

void* Resize(void* p, int n) {
    if (p == nullptr) return Take(n);
    if (n <= 0) {
        Give(p);
        return nullptr;
    }
    const Header* h = HeaderOf(p);
    if (size_t(n) <= h->size && (h->sizeClass < 0 ? size_t(n) > kLargest : ClassOf(size_t(n)) == h->sizeClass))
        return p;
    void* q = Take(n);
    if (q == nullptr) return nullptr; // SQLite keeps the old block
    std::memcpy(q, p, std::min(h->size, size_t(n)));
    Give(p);
    return q;
}

int SizeOf(void* p) {
    return p == nullptr ? 0 : int(HeaderOf(p)->size);
}

int Roundup(int n) {
    if (n <= 0) return 0;
    return size_t(n) > kLargest ? (n + 7) & ~7 : int(ClassSize(ClassOf(size_t(n))));
}

int Init(void*) {
    return SQLITE_OK;
}
void Shutdown(void*) {}

} // namespace

bool UsePooledSqliteMemory() {
    static const bool used = [] {
        static const sqlite3_mem_methods methods{Take, Give, Resize, SizeOf, Roundup, Init, Shutdown, nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    return used;
}

} // namespace engine
