/*
 * Keeps the process-wide store and a lock-free count of the store calls in progress, which
 * StoreCallScope raises and lowers and a signal handler can read.
 */
#include "engine/prefs/PrefStore.h"

#include <atomic>

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {
namespace {

std::atomic<int> g_storeCallDepth{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

std::shared_ptr<PrefStore>& CurrentStore() {
    static std::shared_ptr<PrefStore> store = std::make_shared<MemoryPrefStore>();
    return store;
}

} // namespace

PrefStore& GetPrefStore() {
    return *CurrentStore();
}

void SetPrefStore(std::shared_ptr<PrefStore> store) {
    // The old store is released here, so a reference from GetPrefStore must not be kept across
    // this call.
    CurrentStore() = store ? std::move(store) : std::make_shared<MemoryPrefStore>();
}

bool IsInsideStoreCall() noexcept {
    return g_storeCallDepth.load(std::memory_order_relaxed) > 0;
}

StoreCallScope::StoreCallScope() noexcept {
    g_storeCallDepth.fetch_add(1, std::memory_order_relaxed);
}
StoreCallScope::~StoreCallScope() {
    g_storeCallDepth.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace engine
