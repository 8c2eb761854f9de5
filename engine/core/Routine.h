// Cooperative routines: delayed and step-by-step work written as C++20 coroutines and stepped once a frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FrameTime.h"

namespace engine {

class RoutineRunner;

/// Names a routine started on a runner. Zero is "no routine"; handles are never reused by a runner.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// A routine: a function that returns Routine and waits with co_await, for example
///
///     engine::Routine Blink(Lamp& lamp) {
///         for (;;) { lamp.Toggle(); co_await engine::WaitSeconds(0.5f); }
///     }
///
/// A routine does nothing until it is started on a RoutineRunner, which runs it at once up to its first wait
/// and then resumes it in the frames where that wait is over. It can wait for game seconds (WaitSeconds),
/// real seconds (WaitSecondsRealtime), the next frame (NextFrame), a nested routine (co_await Child(), which
/// runs inside the waiting one and ends before it goes on) or a routine already started on the same runner
/// (co_await handle). An exception that escapes a routine is logged and ends that routine only.
class Routine {
  public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_co(std::exchange(other.m_co, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Whether this object still holds a routine (started routines move into their runner).
    bool Valid() const { return static_cast<bool>(m_co); }
    /// Whether the routine has run to its end.
    bool Done() const { return !m_co || m_co.done(); }

    /// co_await child(): runs child inside the awaiting routine until it ends.
    auto operator co_await() && noexcept;
    auto operator co_await() & noexcept;

    /// What a routine is waiting for; read by the runner.
    enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, Child, Routine };

    struct promise_type {
        RoutineRunner* runner = nullptr;
        promise_type* parent = nullptr; ///< the routine waiting on this nested one
        CoHandle child{};               ///< the nested routine this one waits on
        WaitKind wait = WaitKind::None;
        int64_t waitFrame = 0;    ///< the frame in which the wait began
        double waitUntil = 0.0;   ///< game or real time at which a seconds wait is over
        uint64_t waitRoutine = 0; ///< the started routine waited on
        std::exception_ptr error; ///< what ended the routine, when it did not run to its end

        Routine get_return_object() noexcept { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// A nested routine hands control straight back to the routine that waits on it.
        struct FinalAwait {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(CoHandle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwait final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

  private:
    friend class RoutineRunner;
    explicit Routine(CoHandle co) : m_co(co) {}
    CoHandle Release() { return std::exchange(m_co, {}); }

    CoHandle m_co{};
};

/// co_await WaitSeconds(s): resumes in the first later frame at which s game seconds (time scale applied)
/// have passed since the wait began.
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle co) const noexcept;
    void await_resume() const noexcept {}
};

/// co_await WaitSecondsRealtime(s): as WaitSeconds, on unscaled time (goes on while the game is paused).
struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle co) const noexcept;
    void await_resume() const noexcept {}
};

/// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle co) const noexcept;
    void await_resume() const noexcept {}
};

/// Waiting on a routine started on the same runner; over once it has ended or been stopped.
struct RoutineWait {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle; }
    /// Goes straight on when the routine is not running.
    bool await_suspend(Routine::CoHandle co) const noexcept;
    void await_resume() const noexcept {}
};
/// co_await handle: waits for a started routine to finish.
inline RoutineWait operator co_await(RoutineHandle handle) noexcept {
    return RoutineWait{handle};
}

/// Owns the routines started on it and steps them once per frame, after the frame has begun. Ended and
/// stopped routines are freed. Routines may start and stop routines (themselves included) while they run:
/// a routine started during Step first runs at once up to its first wait and is stepped from the next
/// frame on; a stopped one never runs again and is freed once it is off the stack.
class RoutineRunner {
  public:
    /// Steps on the given frame time (the process-wide one by default), which must outlive the runner.
    explicit RoutineRunner(const FrameTime& time = GetFrameTime());
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine up to its first wait and keeps it until it ends. A routine that ends at once (or an
    /// empty Routine) gives a handle that is already not running.
    RoutineHandle Start(Routine routine, std::string_view name = {});
    /// Resumes every routine whose wait is over, in the order they were started.
    void Step();

    /// Stops a routine; false when it was not running.
    bool Stop(RoutineHandle handle);
    /// Stops every running routine of that name; returns how many.
    int Stop(std::string_view name);
    void StopAll();

    bool IsRunning(RoutineHandle handle) const;
    /// The number of running routines.
    size_t Count() const;

    const FrameTime& Time() const { return m_time; }

  private:
    struct Entry {
        uint64_t id = 0;
        std::string name;
        Routine::CoHandle co{};
        bool stopped = false;
        int onStack = 0; ///< how deep the routine is being resumed right now (it must not be freed then)
    };

    void Resume(size_t index, Routine::CoHandle leaf);
    void StopEntry(Entry& entry);
    void Free(Entry& entry);
    void Sweep();
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;

    const FrameTime& m_time;
    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    int m_busy = 0; ///< Start or Step is on the stack: entries are marked, not erased
    bool m_stepping = false;
    bool m_needsSweep = false;
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_co) m_co.destroy();
        m_co = std::exchange(other.m_co, {});
    }
    return *this;
}

inline Routine::~Routine() {
    if (m_co) m_co.destroy();
}

namespace detail {
/// Runs a nested routine inside the awaiting one. Owning holds the child by value when it was a temporary.
struct ChildAwait {
    Routine::CoHandle child;
    Routine::CoHandle parent{};
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Routine::CoHandle parent) noexcept;
    /// Passes on an exception that ended the nested routine.
    void await_resume();
};
struct OwningChildAwait : ChildAwait {
    Routine owned;
};
} // namespace detail

inline auto Routine::operator co_await() && noexcept {
    detail::OwningChildAwait a;
    a.child = m_co;
    a.owned = std::move(*this);
    return a;
}

inline auto Routine::operator co_await() & noexcept {
    return detail::ChildAwait{m_co};
}

} // namespace engine
