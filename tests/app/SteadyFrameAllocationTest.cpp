// The game's steady frame takes nothing from the heap: counted over ten seconds of headless play.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>

#include "app/HeadlessDriver.h"
#include "game/frame/BattleMgr.h"
#include "tests/app/ScriptRun.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define HARBOUR_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HARBOUR_SANITIZED 1
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_mallocs{0};
} // namespace

#ifndef HARBOUR_SANITIZED
// Every allocation of this test program passes here (operator new ends in malloc); the sanitizers bring
// their own malloc, and there the test is skipped.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace {

// Five canals built, a minute of play behind them: boats in every lock, coins paid at every stage, the
// tutorial steering the camera, the per-second clock and its saves. Ten seconds more with the views and the
// interface running may take a handful of blocks for a rare event (a boat model the pool has not held
// before), never one a frame.
TEST(SteadyFrameAllocations, FiveCanalsOfPlayTakeAlmostNothingFromTheHeap) {
#ifdef HARBOUR_SANITIZED
    GTEST_SKIP() << "the sanitizers bring their own malloc";
#endif
    HeadlessDriver::Config config;
    config.dataFolder = FreshDataFolder("steady_frame");
    config.nowSeconds = 1'766'484'000;
    HeadlessDriver driver(config);
    driver.Start();
    for (int i = 0; i < 600 && BattleMgr::Instance().state != BattleState::Game; ++i)
        driver.Frame();
    ASSERT_EQ(BattleMgr::Instance().state, BattleState::Game);
    for (const char* line : {"gold 1000000000000", "diamond 1000000"})
        ASSERT_TRUE(driver.Execute(line).value("ok", false)) << line;
    // Bought, and its building timer skipped and confirmed where it has one (the first is built at once).
    for (int floor = 1; floor <= 5; ++floor) {
        const std::string f = std::to_string(floor);
        ASSERT_TRUE(driver.Execute("do floor.unlock " + f).value("ok", false)) << floor;
        driver.Execute("do floor.skip " + f + " diamond");
        driver.Execute("do floor.confirm " + f);
    }
    driver.Frames(60 * 60);

    constexpr int kFrames = 600;
    g_mallocs = 0;
    g_counting = true;
    for (int i = 0; i < kFrames; ++i)
        driver.Frame();
    g_counting = false;
    EXPECT_LE(g_mallocs.load(), kFrames / 20) << "allocations in " << kFrames << " frames";
}

} // namespace
