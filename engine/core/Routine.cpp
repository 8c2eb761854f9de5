/*
 * Drives coroutines frame by frame. A wait is recorded in the promise of the routine that awaits;
 * Step follows the child links from each started routine to its innermost one, tests that record
 * against the frame time and resumes it when the wait is over. A nested routine hands control to
 * its parent at its end, so a whole chain shares one entry. While m_busy is above 0, freed entries
 * stay in the list with an empty handle; Sweep erases them once the outermost call has finished.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

const FrameTime& TimeOf(const Routine::promise_type& p) {
    return p.runner ? p.runner->Time() : GetFrameTime();
}

void BeginWait(Routine::CoHandle co, Routine::WaitKind kind, double seconds) {
    auto& p = co.promise();
    const FrameTime& time = TimeOf(p);
    p.wait = kind;
    // The start frame keeps even a wait of 0 seconds from ending in the frame it began.
    // WaitSeconds(0.5) at game time 10 stores 10.5 as its end.
    p.waitFrame = time.frameCount();
    if (kind == Routine::WaitKind::Seconds) p.waitUntil = time.time() + seconds;
    if (kind == Routine::WaitKind::SecondsRealtime) p.waitUntil = time.unscaledTime() + seconds;
}

// The routine that actually waits: the innermost nested one.
Routine::CoHandle Leaf(Routine::CoHandle co) {
    while (co.promise().child)
        co = co.promise().child;
    return co;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwait::await_suspend(CoHandle self) noexcept {
    // Returning the parent's handle resumes it without a nested resume call. A started routine has
    // no parent, so the no-op handle returns control to Resume.
    if (promise_type* parent = self.promise().parent) return CoHandle::from_promise(*parent);
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Kept for later: ChildAwait rethrows it in the parent, and Resume logs it for a started
    // routine.
    error = std::current_exception();
}

void WaitSeconds::await_suspend(Routine::CoHandle co) const noexcept {
    BeginWait(co, Routine::WaitKind::Seconds, seconds);
}

void WaitSecondsRealtime::await_suspend(Routine::CoHandle co) const noexcept {
    BeginWait(co, Routine::WaitKind::SecondsRealtime, seconds);
}

void NextFrame::await_suspend(Routine::CoHandle co) const noexcept {
    BeginWait(co, Routine::WaitKind::NextFrame, 0.0);
}

bool RoutineWait::await_suspend(Routine::CoHandle co) const noexcept {
    auto& p = co.promise();
    if (!p.runner || !p.runner->IsRunning(handle)) return false;
    BeginWait(co, Routine::WaitKind::Routine, 0.0);
    p.waitRoutine = handle.id;
    return true;
}

namespace detail {

std::coroutine_handle<> ChildAwait::await_suspend(Routine::CoHandle parentCo) noexcept {
    parent = parentCo;
    auto& pp = parentCo.promise();
    auto& cp = child.promise();
    // Set before the child runs, because its first wait already needs the runner's clock and its
    // end needs the parent link.
    cp.runner = pp.runner;
    cp.parent = &pp;
    pp.child = child;
    pp.wait = Routine::WaitKind::Child;
    return child; // the nested routine starts at once, inside the same step
}

void ChildAwait::await_resume() {
    if (parent) {
        // The link must go before the parent continues: the child's frame may soon be destroyed,
        // and Leaf would otherwise walk into it. The parent handle is empty when await_ready
        // skipped the suspension.
        parent.promise().child = {};
        parent.promise().wait = Routine::WaitKind::None;
    }
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

} // namespace detail

RoutineRunner::RoutineRunner(const FrameTime& time) : m_time(time) {
    m_entries.reserve(16);
}

RoutineRunner::~RoutineRunner() {
    // Never lowered again, so routines stopped or started by destructors during the loop cannot
    // trigger a Sweep that shifts entries. Routines started there are reached too, as the size is
    // read on each pass.
    ++m_busy;
    for (size_t i = 0; i < m_entries.size(); ++i)
        Free(m_entries[i]);
}

RoutineHandle RoutineRunner::Start(Routine routine, std::string_view name) {
    if (!routine.Valid() || routine.Done()) return {};
    // Ownership passes to the entry here; from now on Free destroys the frame.
    Routine::CoHandle co = routine.Release();
    co.promise().runner = this;
    const uint64_t id = m_nextId++;
    m_entries.push_back(Entry{id, std::string(name), co});
    ++m_busy;
    Resume(m_entries.size() - 1, co);
    --m_busy;
    if (m_busy == 0) Sweep();
    return RoutineHandle{id};
}

void RoutineRunner::Resume(size_t index, Routine::CoHandle leaf) {
    ++m_entries[index].onStack;
    leaf.resume();
    // The vector may have grown while the routine ran; indices stay put while m_busy is above 0.
    Entry& e = m_entries[index];
    --e.onStack;
    if (e.onStack > 0 || !e.co) return;
    // The end is tested before the stop mark, so a routine that stopped itself and then threw
    // still has its error logged.
    if (e.co.done()) {
        if (e.co.promise().error) {
            LogError("Routine \"" + e.name + "\" ended with an error: " + Describe(e.co.promise().error));
        }
        Free(e);
    } else if (e.stopped) {
        Free(e);
    }
}

void RoutineRunner::Step() {
    if (m_stepping) return; // a routine that steps its own runner would resume itself
    m_stepping = true;
    ++m_busy;
    const int64_t frame = m_time.frameCount();
    const size_t count = m_entries.size(); // routines started during this step wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry& e = m_entries[i];
        if (e.stopped || !e.co) continue;
        Routine::CoHandle leaf = Leaf(e.co);
        auto& p = leaf.promise();
        bool ready = false;
        switch (p.wait) {
        case Routine::WaitKind::None:
            ready = true;
            break;
        case Routine::WaitKind::NextFrame:
            ready = frame > p.waitFrame;
            break;
        case Routine::WaitKind::Seconds:
            ready = frame > p.waitFrame && m_time.time() >= p.waitUntil;
            break;
        case Routine::WaitKind::SecondsRealtime:
            ready = frame > p.waitFrame && m_time.unscaledTime() >= p.waitUntil;
            break;
        case Routine::WaitKind::Routine:
            // If the awaited routine ended earlier in this step, a waiter with a later entry goes
            // on in the same frame; one with an earlier entry goes on at the next Step.
            ready = !IsRunning(RoutineHandle{p.waitRoutine});
            break;
        case Routine::WaitKind::Child:
            break;
        }
        if (!ready) continue;
        // Cleared before resuming, since the routine may record its next wait in this promise or
        // end and have it destroyed. Neither e nor p may be used after Resume, as a Start inside
        // it can also reallocate the entries.
        p.wait = Routine::WaitKind::None;
        Resume(i, leaf);
    }
    --m_busy;
    m_stepping = false;
    if (m_busy == 0) Sweep();
}

bool RoutineRunner::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e || e->stopped || !e->co) return false;
    ++m_busy;
    StopEntry(*e);
    --m_busy;
    if (m_busy == 0) Sweep();
    return true;
}

int RoutineRunner::Stop(std::string_view name) {
    int stopped = 0;
    ++m_busy;
    // The size is read on each pass, so a routine of this name started by a destructor during the
    // loop is stopped too.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.stopped || !e.co || e.name != name) continue;
        StopEntry(e);
        ++stopped;
    }
    --m_busy;
    if (m_busy == 0) Sweep();
    return stopped;
}

void RoutineRunner::StopAll() {
    ++m_busy;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].stopped && m_entries[i].co) StopEntry(m_entries[i]);
    }
    --m_busy;
    if (m_busy == 0) Sweep();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    // A stopped routine can still be on the stack with a live handle, so the mark is checked as
    // well as the handle.
    return e && !e->stopped && e->co && !e->co.done();
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
        return !e.stopped && e.co && !e.co.done();
    }));
}

void RoutineRunner::StopEntry(Entry& entry) {
    entry.stopped = true;
    // A routine that is running right now (it stopped itself, or a routine it started stopped it) is freed
    // when control comes back out of it.
    if (entry.onStack == 0) Free(entry);
}

void RoutineRunner::Free(Entry& entry) {
    entry.stopped = true;
    m_needsSweep = true;
    // Destroying the frame runs the routine's destructors, which may start or stop routines: the entries
    // must stay where they are meanwhile.
    ++m_busy;
    // The handle leaves the entry before the frame is destroyed, so destructors that look this
    // routine up find it not running and cannot free it twice. The entry is not touched
    // afterwards, because a Start in a destructor may move it.
    if (Routine::CoHandle co = std::exchange(entry.co, {})) co.destroy();
    --m_busy;
}

void RoutineRunner::Sweep() {
    if (!m_needsSweep) return;
    m_needsSweep = false;
    // Erasing keeps the order of the remaining entries, which the binary search in Find relies on.
    std::erase_if(m_entries, [](const Entry& e) { return !e.co; });
}

RoutineRunner::Entry* RoutineRunner::Find(uint64_t id) {
    if (id == 0) return nullptr;
    // Ids rise with the position, so a binary search finds the entry.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const Entry& e, uint64_t v) { return e.id < v; });
    // With ids 1, 4 and 7 left, a search for 5 lands on 7, so the id must be compared before the
    // entry is returned.
    return it != m_entries.end() && it->id == id ? &*it : nullptr;
}

const RoutineRunner::Entry* RoutineRunner::Find(uint64_t id) const {
    return const_cast<RoutineRunner*>(this)->Find(id);
}

} // namespace engine
