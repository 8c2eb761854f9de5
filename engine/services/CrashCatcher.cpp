#include "engine/services/CrashCatcher.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace engine {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr int kMaxCallbacks = 16;
constexpr unsigned kCallbackSeconds = 2;

struct sigaction g_previous[kSignalCount];
bool g_installed = false;
// Big enough for the handler and a store commit, and not on the stack that may just have overflowed.
alignas(16) char g_altStack[256 * 1024];

struct Slot {
    int handle = 0;
    CrashCatcher::Callback callback;
};
Slot g_slots[kMaxCallbacks];
int g_nextHandle = 1;
std::atomic<bool> g_handling{false};

// Only write(2) from here on: nothing that allocates or takes a lock.
void Write(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void WriteNumber(int value) {
    char buf[16];
    int i = sizeof buf - 1;
    buf[i] = '\0';
    unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        buf[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && i > 1);
    if (value < 0) buf[--i] = '-';
    Write(buf + i);
}

const char* SignalName(int sig) {
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGBUS:
        return "SIGBUS";
    default:
        return "unknown";
    }
}

[[noreturn]] void DieBy(int sig) {
    signal(sig, SIG_DFL);
    raise(sig);
    // A fault raised by an instruction comes back when the handler returns; this covers the rest.
    _exit(128 + sig);
}

void OnFatalSignal(int sig, siginfo_t*, void*) {
    // A fault inside the crash handling itself (a callback that crashes): end at once.
    if (g_handling.exchange(true)) DieBy(sig);
    Write("Harbour crashed: signal ");
    Write(SignalName(sig));
    Write(" (");
    WriteNumber(sig);
    Write(")\n");
    if (IsInsideStoreCall()) {
        Write("Harbour crashed inside a store call: not saving\n");
    } else {
        // A callback that blocks (a lock held by the code that crashed) must not hang the game forever:
        // the alarm ends the process if the callbacks take too long.
        alarm(kCallbackSeconds);
        for (const Slot& slot : g_slots) {
            if (slot.handle != 0 && slot.callback) slot.callback();
        }
    }
    DieBy(sig);
}

} // namespace

bool CrashCatcher::Install(const Callback& onReady) {
    if (!g_installed) {
        stack_t stack{};
        stack.ss_sp = g_altStack;
        stack.ss_size = sizeof g_altStack;
        if (sigaltstack(&stack, nullptr) != 0) {
            LogError(std::string("Crash catcher: no alternate stack: ") + std::strerror(errno));
            return false;
        }
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        // NODEFER lets a second fault during the callbacks reach the handler, which then ends at once.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < kSignalCount; ++i) {
            if (sigaction(kSignals[i], &action, &g_previous[i]) != 0) {
                LogError(std::string("Crash catcher: cannot handle ") + SignalName(kSignals[i]) + ": " +
                         std::strerror(errno));
                for (int k = 0; k < i; ++k)
                    sigaction(kSignals[k], &g_previous[k], nullptr);
                return false;
            }
        }
        g_installed = true;
    }
    if (onReady) onReady();
    return true;
}

void CrashCatcher::Uninstall() {
    if (!g_installed) return;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    g_installed = false;
}

bool CrashCatcher::IsInstalled() {
    return g_installed;
}

int CrashCatcher::AddCallback(Callback callback) {
    for (Slot& slot : g_slots) {
        if (slot.handle == 0) {
            slot.callback = std::move(callback);
            slot.handle = g_nextHandle++;
            return slot.handle;
        }
    }
    LogError("Crash catcher: too many crash callbacks");
    return 0;
}

void CrashCatcher::RemoveCallback(int handle) {
    if (handle == 0) return;
    // The used slots stay at the front in the order they were added.
    int at = 0;
    while (at < kMaxCallbacks && g_slots[at].handle != handle)
        ++at;
    if (at == kMaxCallbacks) return;
    for (; at + 1 < kMaxCallbacks; ++at)
        g_slots[at] = std::move(g_slots[at + 1]);
    g_slots[kMaxCallbacks - 1] = Slot{};
}

} // namespace engine
