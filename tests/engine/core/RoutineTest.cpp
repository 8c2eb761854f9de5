/*
 * Drives coroutines through a runner one frame at a time and checks when they resume, how they
 * stop and when their memory is freed. A routine runs inside Start up to its first wait; after
 * that, each frame first advances the clock and then steps the runner, which resumes the routines
 * whose wait is over. Tests record progress in a list of strings, and count live coroutine frames
 * through a local object whose destructor runs when the frame is destroyed. The file also replaces
 * the global operator new to count allocations, which affects the whole test program.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The counting operator new below pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Relaxed atomic steps are enough because only the total is read and no other data depends on it.
// It is atomic since any thread of the program may allocate.
std::atomic<long> g_allocations{0};

} // namespace

// malloc(0) may return null, which would look like a failure here, so an empty request asks for
// one byte.
void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form must be replaced too, so that memory from malloc goes back through free whichever
// delete is called.
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;
using engine::WaitSecondsRealtime;

class RoutineTest : public ::testing::Test {
  protected:
    // The clock must advance before the step, because waits are measured against the time of the
    // new frame.
    void Frame(double dt = 0.25) {
        time.BeginFrame(dt);
        runner.Step();
    }

    // Members are built in order and destroyed in reverse, so the clock exists before the runner
    // that is given it and outlives it.
    engine::FrameTime time;
    engine::RoutineRunner runner{time};
    std::vector<std::string> events;
};

// Counts how many routine frames are alive: a frame that is freed destroys its locals.
struct Alive {
    explicit Alive(int& n) : n(n) { ++n; }
    ~Alive() { --n; }
    int& n;
};

// The mark is taken by value so that it is kept in the coroutine frame. A reference to a temporary
// string would dangle after the first wait. The event list is a reference and must outlive the
// routine.
Routine WaitThenMark(std::vector<std::string>& events, std::string mark, double seconds) {
    co_await WaitSeconds(seconds);
    events.push_back(mark);
}

// The loop never ends, so the local is destroyed, and the count drops, only when the frame itself
// is destroyed from outside.
Routine Forever(int& alive) {
    Alive a(alive);
    for (;;)
        co_await NextFrame();
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenResumesInTheNextFrame) {
    // The list is passed as a parameter and not captured: captures live in the lambda object,
    // while parameters are kept in the coroutine frame.
    auto body = [](std::vector<std::string>& ev) -> Routine {
        ev.push_back("start");
        co_await NextFrame();
        ev.push_back("frame");
        co_await NextFrame();
        ev.push_back("end");
    };
    time.BeginFrame(0.25);
    const RoutineHandle h = runner.Start(body(events), "blink");
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    runner.Step(); // the same frame: the wait is not over yet
    EXPECT_EQ(events.size(), 1u);
    Frame();
    EXPECT_EQ(events.back(), "frame");
    EXPECT_TRUE(runner.IsRunning(h));
    Frame();
    EXPECT_EQ(events.back(), "end");
    EXPECT_FALSE(runner.IsRunning(h));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, SecondsWaitsFollowGameTimeAndRealtimeWaitsDoNot) {
    // At half speed a frame of 0.25 adds 0.125 game seconds, so the one-second game wait takes 8
    // frames and the realtime wait takes 4.
    time.SetTimeScale(0.5f);
    runner.Start(WaitThenMark(events, "game", 1.0));
    // This lambda object dies at the end of the statement while its coroutine lives on, which
    // works because the coroutine uses only its parameter.
    runner.Start([](std::vector<std::string>& ev) -> Routine {
        co_await WaitSecondsRealtime(1.0);
        ev.push_back("real");
    }(events));
    for (int frame = 1; frame <= 3; ++frame)
        Frame(0.25);
    EXPECT_TRUE(events.empty());
    Frame(0.25); // one real second has passed, half a game second
    EXPECT_EQ(events, std::vector<std::string>{"real"});
    for (int frame = 5; frame <= 7; ++frame)
        Frame(0.25);
    EXPECT_EQ(events.size(), 1u);
    Frame(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, PausedGameTimeHoldsSecondsWaits) {
    time.SetTimeScale(0.0f);
    runner.Start(WaitThenMark(events, "done", 0.0));
    Frame();
    EXPECT_EQ(events.size(), 1u) << "a zero wait is over in the next frame, paused or not";
    runner.Start(WaitThenMark(events, "later", 0.1));
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(events.size(), 1u);
    // The paused frames added nothing to the 0.1 second wait, and a single frame of 0.25 at normal
    // speed now covers it.
    time.SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(events.back(), "later");
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParentAndEndsFirst) {
    auto child = [](std::vector<std::string>& ev) -> Routine {
        ev.push_back("child start");
        co_await NextFrame();
        co_await NextFrame();
        ev.push_back("child end");
    };
    // The child lambda is captured by reference, so it has to stay alive until the parent has
    // called it.
    auto parent = [&](std::vector<std::string>& ev) -> Routine {
        ev.push_back("parent start");
        co_await child(ev);
        ev.push_back("parent after child");
    };
    runner.Start(parent(events));
    // Awaiting a child runs it at once up to its own first wait, all within Start.
    EXPECT_EQ(events, (std::vector<std::string>{"parent start", "child start"}));
    Frame();
    EXPECT_EQ(events.size(), 2u);
    Frame();
    // The child's end resumes the parent in the same step, with no extra frame between them.
    EXPECT_EQ(events,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, WaitingOnAStartedRoutineEndsWhenItEndsOrIsStopped) {
    // Half a second is two frames of 0.25. The waiter is started later and resumes in the very
    // step in which this routine ends.
    const RoutineHandle slow = runner.Start(WaitThenMark(events, "slow", 0.5));
    auto waiter = [](std::vector<std::string>& ev, RoutineHandle h, std::string mark) -> Routine {
        co_await h;
        ev.push_back(mark);
    };
    runner.Start(waiter(events, slow, "after slow"));
    Frame();
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"slow", "after slow"}));

    int alive = 0;
    const RoutineHandle forever = runner.Start(Forever(alive));
    runner.Start(waiter(events, forever, "after stop"));
    Frame();
    EXPECT_EQ(events.size(), 2u);
    runner.Stop(forever);
    Frame();
    EXPECT_EQ(events.back(), "after stop");

    runner.Start(waiter(events, RoutineHandle{}, "no wait"));
    EXPECT_EQ(events.back(), "no wait") << "waiting on nothing goes straight on";
}

TEST_F(RoutineTest, StopByHandleByNameAndAllFreesTheFrames) {
    int alive = 0;
    const RoutineHandle a = runner.Start(Forever(alive), "a");
    runner.Start(Forever(alive), "pulse");
    runner.Start(Forever(alive), "pulse");
    runner.Start(Forever(alive), "b");
    EXPECT_EQ(alive, 4);

    EXPECT_TRUE(runner.Stop(a));
    EXPECT_FALSE(runner.Stop(a)) << "a stopped routine is not running any more";
    EXPECT_EQ(alive, 3);
    // Stopping by name ends every routine with that name and returns how many there were, here 2
    // and then 0.
    EXPECT_EQ(runner.Stop("pulse"), 2);
    EXPECT_EQ(runner.Stop("pulse"), 0);
    EXPECT_EQ(alive, 1);
    runner.StopAll();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_FALSE(runner.Stop(RoutineHandle{}));
}

TEST_F(RoutineTest, RoutinesMayStartAndStopRoutinesWhileBeingStepped) {
    int alive = 0;
    // Both handles are declared before the lambdas that capture them by reference, and are filled
    // when Start returns. The first routine reads them only in a later step, when they are set.
    RoutineHandle victim;
    RoutineHandle self;
    // The first routine, in its step: stops itself, stops a later one before it runs, starts a new one.
    auto first = [&]() -> Routine {
        Alive a(alive);
        co_await NextFrame();
        events.push_back("first");
        runner.Stop(victim);
        // A routine that stops itself is still executing, so its frame cannot be freed here. It
        // runs on to its next wait and is destroyed then.
        runner.Stop(self);
        runner.Start(WaitThenMark(events, "started in step", 0.0), "child");
        events.push_back("first goes on to its next wait");
        co_await NextFrame();
        events.push_back("first must not run again");
    };
    self = runner.Start(first());
    auto later = [&]() -> Routine {
        Alive a(alive);
        co_await NextFrame();
        events.push_back("victim must not run");
    };
    victim = runner.Start(later());
    EXPECT_EQ(alive, 2);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "first goes on to its next wait"}));
    EXPECT_EQ(alive, 0) << "both frames are freed once off the stack";
    // The one left is the routine started during the step. Its zero wait ends in the next frame
    // and not in the step that started it.
    EXPECT_EQ(runner.Count(), 1u);
    Frame();
    EXPECT_EQ(events.back(), "started in step");
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppedByOneItStartedIsFreedAfterItSuspends) {
    int alive = 0;
    // This runs inside outer's first run, before the call that started outer has returned.
    // Stopping by name works only because a routine is registered before its body begins.
    auto stopper = [&]() -> Routine {
        runner.Stop("outer");
        co_return;
    };
    auto outer = [&]() -> Routine {
        Alive a(alive);
        runner.Start(stopper());
        events.push_back("outer still runs to its wait");
        co_await NextFrame();
        events.push_back("never");
    };
    const RoutineHandle h = runner.Start(outer(), "outer");
    // The stop does not cut outer off in the middle: it reaches its wait, and its frame is already
    // gone when Start returns.
    EXPECT_EQ(events, std::vector<std::string>{"outer still runs to its wait"});
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(runner.IsRunning(h));
    Frame();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineWithAnErrorLine) {
    // The sink has to exist before the failure so that it can collect the error line.
    engine::MemoryLogSink log;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken table");
    };
    auto parent = [&]() -> Routine {
        // The exception passes from the nested routine into the parent, which does not catch it.
        // The log line therefore carries the name given to the outer routine.
        co_await failing();
        events.push_back("parent must not go on");
    };
    runner.Start(parent(), "loader");
    runner.Start(WaitThenMark(events, "other", 0.25));
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"other"});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Routine \"loader\" ended with an error: broken table"));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, SteppingWaitingRoutinesAllocatesNothing) {
    int alive = 0;
    for (int i = 0; i < 50; ++i)
        runner.Start(Forever(alive), "loop");
    // A wait of 1e9 seconds cannot end within these frames, so none of these routines reaches its
    // push_back, which could allocate.
    for (int i = 0; i < 50; ++i)
        runner.Start(WaitThenMark(events, "late", 1e9), "waiting");
    // One frame runs before counting starts, so that any first-step setup is not charged to the
    // steady state.
    Frame();
    const long before = g_allocations.load();
    for (int i = 0; i < 100; ++i)
        Frame();
    // The comparison comes after the loop, so the count is read before the assertion does any work
    // of its own.
    EXPECT_EQ(g_allocations.load(), before);
}

} // namespace
